#pragma once

class QWidget;

namespace k04d {

// Opens the handbook at the page of the window (the F1 key, the Assist button).
void openHelp(QWidget *window);

// Makes F1 open the handbook at the window's page while the window is active;
// the keys of the text size (textsize.h) work there too.
void installHelpKey(QWidget *window);

} // namespace k04d
