#pragma once
#include "exercises/gap_texts/gaptext.h"
#include "grammar/diagnosis.h"
#include "grammar/rule.h"

#include <QString>
#include <span>

namespace k04d {

// The rule of every gap, by gap index. The word of a rule is the word box's
// text for a gap behind a word box, else the last word in front of the gap.
extern const std::span<const grammar::ItemRule> kExercise4GapRules;
extern const std::span<const grammar::ItemRule> kExercise5GapRules;

// The rule of a gap of the gap text `content` (exercise4Content() or exercise5Content()).
const grammar::ItemRule &gapRule(const GapTextContent &content, int gap);

// The word the learner made at a gap: the word box's text followed by the gap's,
// or the word in front of the gap followed by the gap's text.
QString wordMadeAtGap(const GapTextContent &content, int gap, const QString &gapText, const QString &wordBoxText);

// What that word gets wrong, if anything.
grammar::Diagnosis diagnoseGap(const GapTextContent &content, int gap, const QString &gapText, const QString &wordBoxText);

} // namespace k04d
