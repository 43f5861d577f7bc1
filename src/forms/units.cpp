#include "forms/units.h"

#include "platform/screen.h"

#include <QPalette>
#include <cstring>

namespace k04d {

QColor toColour(Colour colour, const QPalette &palette)
{
    if (colour == kWindowBackground)
        return palette.color(QPalette::Base);
    if (colour == kWindowText)
        return palette.color(QPalette::Text);
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

QRect twipsToRect(int left, int top, int width, int height, double scale)
{
    const int x = twipsToPixels(left * scale);
    const int y = twipsToPixels(top * scale);
    // Right and bottom edges are rounded themselves, so that controls designed
    // to touch still touch.
    return QRect(QPoint(x, y),
                 QPoint(twipsToPixels((left + width) * scale) - 1, twipsToPixels((top + height) * scale) - 1));
}

std::span<const FontStandIn> fontStandIns()
{
    static constexpr FontStandIn standIns[] = {{"MS Sans Serif", "Liberation Sans"},
                                               {"Arial", "Liberation Sans"},
                                               {"MS Serif", "Liberation Serif"},
                                               {"Times New Roman", "Liberation Serif"}};
    return standIns;
}

QString installedFontFamily(const char *designFamily)
{
    for (const FontStandIn &standIn : fontStandIns())
        if (std::strcmp(standIn.design, designFamily) == 0)
            return QString::fromLatin1(standIn.installed);
    return QString::fromLatin1(designFamily);
}

QFont toFont(const FontSpec &design, const QFont &windowFont)
{
    if (!design.family)
        return windowFont;
    // The installed font asked for by its own name: a name the font database does not
    // know costs a search for fallback fonts per family and style, some 2.5 million
    // instructions each while the first window is built.
    QFont font(installedFontFamily(design.family));
    font.setPointSizeF(design.pointSize);
    font.setBold(design.style & Bold);
    font.setItalic(design.style & Italic);
    return font;
}

QFont scaledFont(const QFont &font, double scale)
{
    if (scale == 1.0 || font.pointSizeF() <= 0)
        return font;
    QFont scaled = font;
    scaled.setPointSizeF(font.pointSizeF() * scale);
    return scaled;
}

} // namespace k04d
