#pragma once

namespace k04d {

// The looks every design is drawn with, over the designs' own numbers. The
// shell sets them from the learner's choices (shell/textsize.h, shell/colours.h);
// the form builder reads them.

// The text size, as a factor of the design's places, sizes and fonts (1.0: as
// designed). A window that would not fit the screen at it is drawn smaller.
double designScale();
void setDesignScale(double scale);

// Light is the designs' own colours on the platform's palette; Dark and
// HighContrast give each colour a counterpart that keeps its meaning
// (forms/schemecolours.h).
enum class ColourScheme { Light, Dark, HighContrast };
ColourScheme colourScheme();
void setColourScheme(ColourScheme scheme);

} // namespace k04d
