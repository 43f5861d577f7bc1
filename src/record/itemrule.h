#pragma once
#include "record/runrecord.h"

#include <QString>

namespace k04d {

// Why a missed item's answer is right: the rule that forms it, as the
// explanation boxes give it (a sentence or two in the language on screen,
// naming the rule and the word it concerns). Empty when the exercise knows no
// rule for that item, variant and answer, as for a run recorded while its
// tables differed. Declared here so that how runs read can name it; defined by
// the exercises, which hold the rules, as createExerciseWindow is.
QString itemRuleText(Exercise exercise, bool plus, const MissedItem &item);

} // namespace k04d
