#include "platform/pictures.h"

#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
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

const QIcon &programIcon()
{
    static const QIcon icon = [] {
        QIcon result;
        Picture *drawing = picture(QStringLiteral(":/resources/icon.svg"));
        for (int size : {16, 32, 48, 64}) {
            QPixmap pixmap(size, size);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            if (drawing->isValid())
                drawing->render(&painter);
            result.addPixmap(pixmap);
        }
        return result;
    }();
    return icon;
}

} // namespace k04d
