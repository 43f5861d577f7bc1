#pragma once
#include "grammar/rule.h"

#include <span>

namespace k04d::accusative {

// The rule of each item, by the index of its content table
// (kNounItems, kNumeralItems, kAdjectiveItems).
extern const std::span<const grammar::ItemRule> kNounRules;
extern const std::span<const grammar::ItemRule> kNumeralRules;
extern const std::span<const grammar::ItemRule> kAdjectiveRules;

const grammar::ItemRule &nounRule(int index);
const grammar::ItemRule &numeralRule(int index);
const grammar::ItemRule &adjectiveRule(int index);

} // namespace k04d::accusative
