#pragma once
#include "forms/controlspec.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <span>

class QPalette;

namespace k04d {

// &H00BBGGRR& to a colour; the system colours resolve against the given palette.
QColor toColour(Colour colour, const QPalette &palette);

// A design's place in logical pixels, at `scale` times its designed size.
QRect twipsToRect(int left, int top, int width, int height, double scale = 1.0);

// The designs' font names and the installed metric-compatible fonts that stand in for
// them and show every Hungarian letter.
struct FontStandIn {
    const char *design;
    const char *installed;
};
std::span<const FontStandIn> fontStandIns();
// The installed font for a design's font name; the name itself when none stands in.
QString installedFontFamily(const char *designFamily);

// The design's font, with the window's font where the design names none. Its family is
// the installed font that stands in for the design's.
QFont toFont(const FontSpec &design, const QFont &windowFont);

// The font at `scale` times its point size; itself at 1.0.
QFont scaledFont(const QFont &font, double scale);

} // namespace k04d
