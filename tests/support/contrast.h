#pragma once
// Contrast as WCAG 2.1 computes it from relative luminance, and the colours a
// control shows on screen: what lies behind a transparent one, and the colour
// of its outermost ring of pixels as drawn.
#include <QColor>
#include <QImage>
#include <QPalette>

class QWidget;

namespace k04d::test {

double luminance(const QColor &colour);
// From 1:1 (the same colour) to 21:1 (black on white), either way round.
double contrast(const QColor &a, const QColor &b);

// A transparent control shows the ground of the nearest one that paints its own.
QColor groundBehind(const QWidget *widget, QPalette::ColorGroup group);

// The colour most pixels of the control's outermost ring have, `inset` pixels
// in from its edge, as the control draws itself.
QColor ringColour(QWidget *control, int inset = 0);
QColor ringColour(const QImage &drawn, int inset = 0);
// The colour most of the control's ring pixels (its outer three) have that
// differ between two drawings: what the focus adds. Invalid when nothing differs.
QColor changedRingColour(const QImage &before, const QImage &after);

} // namespace k04d::test
