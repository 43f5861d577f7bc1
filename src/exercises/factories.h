#pragma once
#include "record/exercise.h"

namespace k04d {

class ExerciseWindow;

// Each exercise family builds its windows (without running the load step).
ExerciseWindow *createPlaceAdverbWindow(Exercise exercise); // 1a, 1b
ExerciseWindow *createAccusativeWindow(Exercise exercise);  // 2a, 2b, 2c
ExerciseWindow *createPictureWindow();                      // 3
ExerciseWindow *createGapTextWindow(Exercise exercise);     // 4, 5

} // namespace k04d
