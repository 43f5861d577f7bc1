#pragma once

class QWidget;

namespace k04d {

// Opens the handbook at the page of the window (the F1 key, the Assist button).
void openHelp(QWidget *window);

// Makes F1 open the handbook at the window's page while the window is active.
void installHelpKey(QWidget *window);

} // namespace k04d
