#pragma once
#include "record/exercise.h"

class QWidget;

namespace k04d {

class AboutWindow;
class MainMenu;

// Showing a window that is not open loads it, running its load step; showing
// one that is open only brings it forward.
MainMenu *showMainMenu();
QWidget *showBackground();
AboutWindow *showAbout();
// The About box as the menus open it: the splash timer off, the OK button on.
AboutWindow *showAboutBox();

// Every opening of an exercise window builds it afresh. Returns nullptr for
// an exercise that has no window.
QWidget *showExercise(Exercise exercise);

// Builds (without showing) the window of an exercise; defined by the exercises.
QWidget *createExerciseWindow(Exercise exercise);

// The open instances, or nullptr.
MainMenu *mainMenu();
QWidget *background();
AboutWindow *aboutWindow();

// Closes the background window and ends the program at once: every other
// window goes away without running any further event handler.
void endProgram();

} // namespace k04d
