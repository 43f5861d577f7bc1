#pragma once

class QAbstractButton;

namespace k04d {

// Keys on buttons as on the original platform, which Qt leaves to dialogs:
// - Enter (or Return) on a focused, enabled button presses it;
// - a button's access key (Alt+letter) moves the focus to it, as a click
//   does, and then presses it.
void useButtonKeys(QAbstractButton *button);

// Presses a button from the keyboard: only when it is enabled and no modal
// window (a message box) blocks its window. Every key that presses a button
// goes through here.
void pressByKey(QAbstractButton *button);

} // namespace k04d
