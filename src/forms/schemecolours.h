#pragma once
#include "forms/controlspec.h"
#include "forms/looks.h"
#include "platform/sharedpalettestyle.h"

#include <QColor>
#include <QPalette>

namespace k04d {

// What each of the designs' colours becomes in the colour scheme in use. Light
// gives every colour as designed, the system colours from the platform's
// palette. Dark gives each ground a dark counterpart that keeps its meaning (the
// yellow boxes stay yellow, closed gaps stronger than open ones), with light
// text. High contrast gives plain black grounds, white text, and yellow, green
// or orange text where a ground meant something, with strong borders.

// A control's ground, designed as `design` (a system colour resolves against
// the application's palette).
QColor groundColour(Colour design);
// Text designed as `ink` on a ground designed as `ground`; invalid where the
// design leaves the text to the palette and the scheme has nothing to add.
QColor inkColour(Colour ink, Colour ground);
// The text of a greyed box (a text piece, a closed gap) on that ground.
QColor greyedInkColour(Colour ground);

// The application's palette in a scheme; for Light an empty one, which gives
// the platform's own back.
QPalette schemePalette(ColourScheme scheme);
// The frames drawn over the style's own in a scheme: none for Light.
StrongFrames schemeFrames(ColourScheme scheme);

} // namespace k04d
