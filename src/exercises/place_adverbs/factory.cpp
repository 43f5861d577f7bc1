#include "exercises/factories.h"

namespace k04d {

ExerciseWindow *createPlaceAdverbWindow(Exercise)
{
    return nullptr;
}

} // namespace k04d
