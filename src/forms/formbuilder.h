#pragma once
#include "forms/controls.h"
#include "forms/controlspec.h"

#include <span>

class QWidget;

namespace k04d {

// Applies a window's own design (name, caption, colours, font) to the window.
// The window's fixed area (below any menu bar) is `area`. The caption is
// translated in `context`, the window's translation context.
void applyFormSpec(QWidget *window, QWidget *area, const FormSpec &form, const char *context);

// Turns design lines into widgets inside `area`, in the order given, and hands
// them back by name. Creation order is also the initial Tab order. Captions of
// buttons, labels and panels are translated in `context` (the design marks its
// English captions with QT_TRANSLATE_NOOP there); the boxes' Hungarian texts never are.
void buildControls(QWidget *area, std::span<const ControlSpec> design, Controls &controls, const char *context);

// Changes a text box's ground colour in every state, enabled or not.
void setBoxColour(QWidget *box, Colour colour);

} // namespace k04d
