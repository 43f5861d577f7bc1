#pragma once
#include "forms/controlspec.h"

#include <QColor>
#include <QFont>
#include <QRect>

class QPalette;

namespace k04d {

// &H00BBGGRR& to a colour; the system colours resolve against the given palette.
QColor toColour(Colour colour, const QPalette &palette);

QRect twipsToRect(int left, int top, int width, int height);

// The design's font, with the window's font where the design names none. Its family is
// the installed font that stands in for the design's (shell/fonts).
QFont toFont(const FontSpec &design, const QFont &windowFont);

} // namespace k04d
