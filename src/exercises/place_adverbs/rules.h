#pragma once
#include "grammar/rule.h"

#include <span>

namespace k04d::place_adverbs {

// The rule of each item, by the index of its content table (kIntoItems, kOntoItems).
extern const std::span<const grammar::ItemRule> kIntoRules;
extern const std::span<const grammar::ItemRule> kOntoRules;

const grammar::ItemRule &intoRule(int index);
const grammar::ItemRule &ontoRule(int index);

} // namespace k04d::place_adverbs
