#pragma once
#include <span>

namespace k04d {

class Controls;

// What a screen reader says of a control that its caption does not say, as
// one line of a window's small table beside its design.
struct AccessibleText {
    const char *control;
    const char *name = nullptr;        // nullptr: the control's own caption
    const char *description = nullptr; // a longer explanation
    const char *label = nullptr;       // a label on screen that names the control (its buddy)
};

// Names and descriptions are English, marked with QT_TRANSLATE_NOOP in the
// window's translation context `context`, and translated here.
void applyAccessibleTexts(const Controls &controls, std::span<const AccessibleText> texts, const char *context);

} // namespace k04d
