#include "exercises/factories.h"

namespace k04d {

ExerciseWindow *createGapTextWindow(Exercise)
{
    return nullptr;
}

} // namespace k04d
