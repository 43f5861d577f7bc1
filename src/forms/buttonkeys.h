#pragma once

class QAbstractButton;

namespace k04d {

// Keys on buttons as on the original platform, which Qt leaves to dialogs:
// - Enter (or Return) on a focused, enabled button presses it;
// - a button's access key (Alt+letter) moves the focus to it, as a click
//   does, and then presses it.
void useButtonKeys(QAbstractButton *button);

} // namespace k04d
