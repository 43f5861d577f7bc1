/*
 * Picks the factory of the exercise's family and runs the load step the factories leave undone,
 * then returns the window as a plain widget.
 */
#include "exercises/factories.h"
#include "frame/exercisewindow.h"
#include "shell/windows.h"

namespace k04d {

QWidget *createExerciseWindow(Exercise exercise)
{
    ExerciseWindow *window = nullptr;
    switch (exercise) {
    case Exercise::E1a:
    case Exercise::E1b: window = createPlaceAdverbWindow(exercise); break;
    case Exercise::E2a:
    case Exercise::E2b:
    case Exercise::E2c: window = createAccusativeWindow(exercise); break;
    case Exercise::E3: window = createPictureWindow(); break;
    case Exercise::E4:
    case Exercise::E5: window = createGapTextWindow(exercise); break;
    }
    // When no case matches, window stays null, so load is skipped and null is returned.
    if (window)
        window->load();
    return window;
}

} // namespace k04d
