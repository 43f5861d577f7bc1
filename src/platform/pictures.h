#pragma once
#include <QPixmap>
#include <QString>

class QIcon;
class QImage;

namespace k04d {

// One compiled-in SVG file, shared and never freed; its address is its identity.
// SVG is drawn through Qt's image format plugin, which brings the SVG module in
// when a picture is first drawn at a size the build has not already drawn it at
// (see renderedPicture): the program does not link it, so the first window
// shows without it.
class Picture
{
public:
    explicit Picture(QString resourcePath);
    Picture(const Picture &) = delete;
    Picture &operator=(const Picture &) = delete;

    const QString &resourcePath() const { return m_resourcePath; }
    // The file is there and is an SVG that has a size.
    bool isValid() const;
    // The picture stretched to exactly `pixels`; a null image when it cannot be drawn.
    QImage drawn(QSize pixels) const;

private:
    QString m_resourcePath;
};

// The picture stored under a resource path such as ":/resources/icon.svg".
Picture *picture(const QString &resourcePath);

// The picture stretched to `size` (logical pixels) for a screen of the given
// device pixel ratio. Rendered once per size and ratio, then drawn from the
// cache: rendering an SVG at every paint costs more than the whole rest of a
// window's paint. The splash's pictures at their own sizes come ready-drawn by
// the build. A null pixmap for a picture that did not load.
QPixmap renderedPicture(Picture *picture, QSize size, qreal devicePixelRatio);

// Where the build keeps a picture drawn at a size as bare pixels (premultiplied
// RGBA bytes, row by row): ":/resources/notepad.svg" at 24 x 24 is
// ":/prerendered/resources/notepad@24x24.rgba".
QString prerenderedPath(const QString &resourcePath, QSize size);

// The program's icon at the usual window icon sizes, 16 to 64 pixels.
const QIcon &programIcon();

} // namespace k04d
