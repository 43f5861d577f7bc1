#pragma once
#include "frame/drillengine.h"

#include <span>

namespace k04d::place_adverbs {

// Exercise 1a: place nouns and their -ba/-be forms.
extern const std::span<const DrillItem> kIntoItems;
// Exercise 1b: place nouns and their -ra/-re forms.
extern const std::span<const DrillItem> kOntoItems;

// The normal run asks the first twelve of either list.
constexpr int kNormalSize = 12;

} // namespace k04d::place_adverbs
