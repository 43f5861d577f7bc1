#pragma once

class QWidget;

namespace k04d {

// The help file the program names; it lies outside the program.
extern const char *const kHelpFile;

// Opens the help file (the F1 key).
void openHelp(QWidget *window);

// Makes F1 open the help file while the window is active.
void installHelpKey(QWidget *window);

} // namespace k04d
