#pragma once
#include "exercises/gap_texts/gaptext.h"

#include <QString>

namespace k04d {

class Controls;

// What Read aloud says of a gap text: Hungarian words and sentences as the
// window shows them, never the English around them.

// The word a closed gap completes: the end of the text in front of it (a piece
// or a word box the learner changed) joined with the gap's text.
QString completedWord(const GapTextContent &content, const Controls &controls, int gap);
// The printed text in front of a gap, as the design has it ("Kati piros").
QString textInFront(const GapTextContent &content, int gap);
// The word that Solution's ending makes of the printed word in front of the gap.
QString solutionWord(const GapTextContent &content, int gap);
// The whole text once every gap is closed: pieces, word boxes and gaps in
// reading order, each gap joined to the word it completes.
QString wholeText(const GapTextContent &content, const Controls &controls);

} // namespace k04d
