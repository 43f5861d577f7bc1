#pragma once
#include "grammar/rule.h"

#include <QString>

namespace k04d::grammar {

// Why the item's answer is right, in the learner's language: a few short
// sentences naming the rule and the part of the word it concerns ("szoba has
// the back vowels o and a: it takes the back form of the suffix. The final a
// becomes á before the suffix."). It never spells out the answer, so it may
// stand before Solution as well as after it.
QString explanation(const ItemRule &rule);

// The rule's name, for a list or a column: "Vowel harmony", "Stem change, learnt with the word".
QString ruleTitle(RuleKind kind);

} // namespace k04d::grammar
