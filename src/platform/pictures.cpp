#include "platform/pictures.h"

#include <QCache>
#include <QFile>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <algorithm>
#include <memory>

namespace k04d {

Picture *picture(const QString &resourcePath)
{
    static QHash<QString, std::shared_ptr<QSvgRenderer>> cache;
    auto found = cache.constFind(resourcePath);
    if (found != cache.constEnd())
        return found->get();
    auto renderer = std::make_shared<QSvgRenderer>(resourcePath);
    cache.insert(resourcePath, renderer);
    return renderer.get();
}

namespace {
struct RenderedKey {
    Picture *picture;
    QSize size;
    qreal ratio;
    bool operator==(const RenderedKey &) const = default;
};
size_t qHash(const RenderedKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.picture, key.size.width(), key.size.height(), key.ratio);
}
} // namespace

QPixmap renderedPicture(Picture *picture, QSize size, qreal devicePixelRatio)
{
    if (!picture || !picture->isValid() || size.isEmpty())
        return QPixmap();
    // Costs in kB. The program's windows have a fixed set of pictures and sizes,
    // about 3 MB in all; the limit only guards against unforeseen sizes.
    static QCache<RenderedKey, QPixmap> cache(32 * 1024);
    const RenderedKey key{picture, size, devicePixelRatio};
    if (const QPixmap *found = cache.object(key))
        return *found;
    auto *pixmap = new QPixmap(size * devicePixelRatio);
    pixmap->setDevicePixelRatio(devicePixelRatio);
    pixmap->fill(Qt::transparent);
    {
        QPainter painter(pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        picture->setAspectRatioMode(Qt::IgnoreAspectRatio);
        picture->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    const QPixmap result = *pixmap;
    cache.insert(key, pixmap, std::max<qsizetype>(1, pixmap->width() * pixmap->height() * 4 / 1024));
    return result;
}

const QIcon &programIcon()
{
    // Rendered from :/resources/icon.svg by the build (CMakeLists.txt, "windowicon") as
    // premultiplied RGBA bytes.
    static const QIcon icon = [] {
        QIcon result;
        for (int size : {16, 32, 48, 64}) {
            QFile file(QStringLiteral(":/windowicon/%1.rgba").arg(size));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QByteArray pixels = file.readAll();
            if (pixels.size() != qsizetype(size) * size * 4)
                continue;
            const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), size, size, size * 4,
                               QImage::Format_RGBA8888_Premultiplied);
            result.addPixmap(QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied)));
        }
        return result;
    }();
    return icon;
}

} // namespace k04d
