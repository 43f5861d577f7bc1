#pragma once
#include "forms/controlspec.h"

class QWidget;

namespace k04d {

// Gives a control of a design the colours of its design line, in the colour
// scheme in use: its ground and its text by kind, as the form builder draws
// them. Given again after a change of scheme; only the roles a design names
// are set, the others come from the window.
void paintControl(QWidget *control, Kind kind, Colour back, Colour fore, unsigned flags);

// The window's own ground and text colour.
void paintWindow(QWidget *window, Colour back, Colour fore);

} // namespace k04d
