#pragma once
#include "forms/controlspec.h"
#include "record/exercise.h"

#include <array>

namespace k04d {

struct Place {
    int left, top, width, height;
};

// Where the Char button sends the focus after it flipped the hint line.
enum class CharFocus {
    AnswerBox,      // to the focus target (1a, 1b)
    Stay,           // stays on the button (2a, 2b, 2c)
    AnswerWhenShown,// to the focus target only when the line was just shown (3)
    CurrentGap,     // to the current gap when it is open (4)
    OnFocusToGap,   // reacts to receiving the focus, then to the open current gap (5)
};

// One exercise window's column of the frame's tables: its roles (which
// control plays what), the places of the frame's controls, its texts.
struct FrameLayout {
    const char *name;
    const char *context; // translation context of the window's own texts
    Exercise exercise;
    const char *captionSuffix;
    Colour back;
    Colour fore;

    // Roles whose control name differs by window; nullptr where the window has none.
    const char *solution;
    const char *assist;
    const char *plus;
    const char *hintLine;
    std::array<const char *, 8> goTo; // by exercise, in menu order
    Colour goTo5Back;

    Place start, solutionPlace, close, next, charButton, assistPlace, plusPlace;
    Colour solutionBack;
    Colour nextBack;

    Place goToLabel;
    Colour goToLabelFore;
    unsigned goToLabelFlags;
    const char *heading;
    Place headingPlace;
    unsigned headingFlags;

    CharFocus charFocus;
    // The How-to message: its paragraphs (in the "ExerciseWindow" context),
    // separated by an empty line; 1a's ends with two more line breaks.
    std::array<const char *, 3> howTo;
    bool howToEndsWithBreaks = false;
};

const FrameLayout &frameLayout(Exercise exercise);

} // namespace k04d
