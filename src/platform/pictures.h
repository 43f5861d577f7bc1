#pragma once
#include <QPixmap>
#include <QString>

class QIcon;
class QSvgRenderer;

namespace k04d {

// A picture is a shared, never-freed renderer of one compiled-in SVG file;
// its address is its identity.
using Picture = QSvgRenderer;

// The picture stored under a resource path such as ":/resources/icon.svg".
// Loaded once on first use.
Picture *picture(const QString &resourcePath);

// The picture stretched to `size` (logical pixels) for a screen of the given
// device pixel ratio. Rendered once per size and ratio, then drawn from the
// cache: rendering an SVG at every paint costs more than the whole rest of a
// window's paint. A null pixmap for a picture that did not load.
QPixmap renderedPicture(Picture *picture, QSize size, qreal devicePixelRatio);

// The program's icon at the usual window icon sizes, 16 to 64 pixels.
const QIcon &programIcon();

} // namespace k04d
