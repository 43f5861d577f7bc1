#pragma once

namespace k04d {

// The text size every design is drawn at, as a factor of its own places, sizes
// and fonts (1.0: as designed). The shell sets it from the learner's choice; a
// window that would not fit the screen at it is drawn smaller (shell/textsize.h).
double designScale();
void setDesignScale(double scale);

} // namespace k04d
