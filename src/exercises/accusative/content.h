#pragma once
#include "frame/drillengine.h"

#include <span>

namespace k04d::accusative {

// Exercise 2a: nouns and their accusative forms.
extern const std::span<const DrillItem> kNounItems;
// Exercise 2b: numerals written out, and their accusative forms.
extern const std::span<const DrillItem> kNumeralItems;
// Exercise 2c: adjectives and their accusative forms.
extern const std::span<const DrillItem> kAdjectiveItems;

// How many items of each list the normal run asks, from the first on.
constexpr int kNounNormalSize = 17;
constexpr int kNumeralNormalSize = 15;
constexpr int kAdjectiveNormalSize = 20;

} // namespace k04d::accusative
