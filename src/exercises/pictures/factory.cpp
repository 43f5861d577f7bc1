/*
 * Builds a new picture-sentence exercise window and returns it.
 */
#include "exercises/factories.h"
#include "exercises/pictures/picturewindow.h"

namespace k04d {

ExerciseWindow *createPictureWindow()
{
    return new PictureWindow;
}

} // namespace k04d
