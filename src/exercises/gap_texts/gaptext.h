#pragma once
#include "forms/accessibletext.h"
#include "forms/controlspec.h"
#include "record/exercise.h"
#include "shell/translatekey.h"

#include <span>

namespace k04d {

class Controls;

// How a gap's answer is checked. All comparisons are exact and case-sensitive.
enum class GapCheck {
    Trimmed,        // the gap's text without outer spaces is the expected ending
    ExactOneOfTwo,  // the gap's text is exactly the expected ending or exactly `other`
    JoinedWithWord, // the word box's text followed by the gap's text is exactly `other`
};

// One line of a gap table.
struct GapSpec {
    const char *expectedEnding; // UTF-8
    GapCheck check;
    const char *solution;       // what Solution shows for this gap
    Colour open;
    Colour closed;
    const char *other = nullptr;   // see GapCheck
    const char *wordBox = nullptr; // JoinedWithWord: the editable word in front
};

// An editable word in front of a gap, reset by Restart.
struct WordBoxSpec {
    const char *name;
    const char *initial;    // UTF-8
    const KeyTable *keys;   // the table its typed characters pass through
};

// Everything that makes one gap text differ from the other.
struct GapTextContent {
    Exercise exercise;
    std::span<const ControlSpec> design; // the window's own controls; gaps are "Text14(i)"
    std::span<const GapSpec> gaps;       // by gap index
    std::span<const WordBoxSpec> wordBoxes;
    void (*setTabOrder)(const Controls &controls);
    std::span<const AccessibleText> accessibleTexts = {}; // what the gaps and word boxes do not say
    // Each line is a question with its answers: a gap is heard after its line's question.
    bool questionLines = false;
};

const GapTextContent &exercise4Content();
const GapTextContent &exercise5Content();

} // namespace k04d
