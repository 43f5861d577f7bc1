#pragma once
#include "grammar/rule.h"
#include "record/exercise.h"

#include <QString>

namespace k04d {

// The rule of an item as a run records it: a drill's index into its word table
// (below the normal run's size unless `plus`), exercise 3's item, a gap text's
// gap number from 1. Null unless the item is one the variant asks and its
// answer is the one the exercise's table gives it, so that no run recorded
// against other tables is shown another word's rule.
const grammar::ItemRule *recordedItemRule(Exercise exercise, bool plus, int item, const QString &answer);

} // namespace k04d
