#include "platform/pictures.h"

#include <QCache>
#include <QHash>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QResource>
#include <algorithm>

namespace k04d {

Picture::Picture(QString resourcePath)
    : m_resourcePath(std::move(resourcePath))
{
}

bool Picture::isValid() const
{
    QImageReader reader(m_resourcePath, "svg");
    return reader.canRead() && reader.size().isValid();
}

QImage Picture::drawn(QSize pixels) const
{
    QImageReader reader(m_resourcePath, "svg");
    reader.setScaledSize(pixels);
    const QImage image = reader.read();
    if (image.size() != pixels)
        return QImage();
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

Picture *picture(const QString &resourcePath)
{
    static QHash<QString, std::shared_ptr<Picture>> cache;
    auto found = cache.constFind(resourcePath);
    if (found != cache.constEnd())
        return found->get();
    auto loaded = std::make_shared<Picture>(resourcePath);
    cache.insert(resourcePath, loaded);
    return loaded.get();
}

QString prerenderedPath(const QString &resourcePath, QSize size)
{
    QString path = resourcePath;
    if (path.startsWith(QLatin1String(":/")))
        path.remove(0, 2);
    if (path.endsWith(QLatin1String(".svg")))
        path.chop(4);
    return QStringLiteral(":/prerendered/%1@%2x%3.rgba").arg(path).arg(size.width()).arg(size.height());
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

// Premultiplied RGBA bytes of exactly `size`, as an image; null when the build
// did not draw the picture at that size, or the bytes do not fit it.
QImage imageFromPixels(const QString &path, QSize size)
{
    // Stored uncompressed, the pixels are read where they lie in the program.
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression
        || resource.size() != qint64(size.width()) * size.height() * 4)
        return QImage();
    const QImage image(resource.data(), size.width(), size.height(), size.width() * 4,
                       QImage::Format_RGBA8888_Premultiplied);
    // The conversion copies the bytes, which the resource only lends.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QPixmap renderedPicture(Picture *picture, QSize size, qreal devicePixelRatio)
{
    if (!picture || size.isEmpty())
        return QPixmap();
    // Costs in kB. The program's windows have a fixed set of pictures and sizes,
    // about 3 MB in all; the limit only guards against unforeseen sizes.
    static QCache<RenderedKey, QPixmap> cache(32 * 1024);
    const RenderedKey key{picture, size, devicePixelRatio};
    if (const QPixmap *found = cache.object(key))
        return *found;
    QPixmap *pixmap = nullptr;
    if (devicePixelRatio == 1.0) {
        const QImage ready = imageFromPixels(prerenderedPath(picture->resourcePath(), size), size);
        if (!ready.isNull())
            pixmap = new QPixmap(QPixmap::fromImage(ready));
    }
    if (!pixmap) {
        const QImage image = picture->drawn((QSizeF(size) * devicePixelRatio).toSize());
        if (image.isNull())
            return QPixmap();
        pixmap = new QPixmap(QPixmap::fromImage(image));
        pixmap->setDevicePixelRatio(devicePixelRatio);
    }
    const QPixmap result = *pixmap;
    cache.insert(key, pixmap, std::max<qsizetype>(1, pixmap->width() * pixmap->height() * 4 / 1024));
    return result;
}

const QIcon &programIcon()
{
    // The build draws the icon at these sizes (CMakeLists.txt, "prerendered").
    static const QIcon icon = [] {
        QIcon result;
        Picture *drawing = picture(QStringLiteral(":/resources/icon.svg"));
        for (int size : {16, 32, 48, 64}) {
            const QPixmap pixmap = renderedPicture(drawing, QSize(size, size), 1.0);
            if (!pixmap.isNull())
                result.addPixmap(pixmap);
        }
        return result;
    }();
    return icon;
}

} // namespace k04d
