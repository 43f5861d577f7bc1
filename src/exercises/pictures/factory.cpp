#include "exercises/factories.h"

namespace k04d {

ExerciseWindow *createPictureWindow()
{
    return nullptr;
}

} // namespace k04d
