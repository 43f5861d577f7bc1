/*
 * Builds a gap text window over the content of exercise 4 or 5 without loading it; any other
 * exercise yields null.
 */
#include "exercises/factories.h"
#include "exercises/gap_texts/gaptextwindow.h"

namespace k04d {

ExerciseWindow *createGapTextWindow(Exercise exercise)
{
    switch (exercise) {
    case Exercise::E4: return new GapTextWindow(exercise4Content());
    case Exercise::E5: return new GapTextWindow(exercise5Content());
    default: return nullptr;
    }
}

} // namespace k04d
