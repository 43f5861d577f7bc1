#include "exercises/factories.h"

namespace k04d {

ExerciseWindow *createAccusativeWindow(Exercise)
{
    return nullptr;
}

} // namespace k04d
