/*
 * Computes WCAG relative luminance and contrast ratio, and reads the colours a widget actually
 * shows on screen. One part finds the background filled in by its nearest painting ancestor. The
 * other finds the most frequent pixel colour, either in a one-pixel ring of a grabbed image or
 * among the pixels of the outer three rings that changed between two images.
 */
#include "support/contrast.h"

#include <QHash>
#include <QImage>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace k04d::test {

namespace {

double channel(int value)
{
    const double c = value / 255.0;
    // Undoes the sRGB curve: small values are scaled linearly, and the rest follow the power 2.4.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

bool onRing(int x, int y, QSize size, int inset, int width)
{
    // Distance to the nearest edge. A pixel is on the ring when that distance lies in [inset,
    // inset + width).
    const int fromEdge = std::min({x, y, size.width() - 1 - x, size.height() - 1 - y});
    return fromEdge >= inset && fromEdge < inset + width;
}

QColor mostCommon(const QHash<QRgb, int> &counts)
{
    QRgb best = 0;
    int most = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count)
        if (count.value() > most) {
            most = count.value();
            best = count.key();
        }
    // With no pixel counted, the result is an invalid QColor. On a tie, the first colour met in
    // hash order wins.
    return most > 0 ? QColor::fromRgb(best) : QColor();
}

} // namespace

double luminance(const QColor &colour)
{
    return 0.2126 * channel(colour.red()) + 0.7152 * channel(colour.green()) + 0.0722 * channel(colour.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 added to both sides keeps the ratio finite: black on white gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor groundBehind(const QWidget *widget, QPalette::ColorGroup group)
{
    const QWidget *painter = widget;
    // Climbs parents until one fills its own background or is a top-level window, and reads that
    // widget's palette.
    while (!painter->autoFillBackground() && !painter->isWindow())
        painter = painter->parentWidget();
    return painter->palette().color(group, painter->backgroundRole());
}

QColor ringColour(QWidget *control, int inset)
{
    return ringColour(control->grab().toImage(), inset);
}

QColor ringColour(const QImage &image, int inset)
{
    // Converting to RGB32 lets pixel() values from any source format compare directly.
    const QImage drawn = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (onRing(x, y, drawn.size(), inset, 1))
                ++counts[drawn.pixel(x, y)];
    return mostCommon(counts);
}

QColor changedRingColour(const QImage &before, const QImage &after)
{
    QHash<QRgb, int> counts;
    if (before.size() != after.size())
        return QColor();
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (onRing(x, y, after.size(), 0, 3) && before.pixel(x, y) != after.pixel(x, y))
                ++counts[after.pixel(x, y)];
    return mostCommon(counts);
}

} // namespace k04d::test
