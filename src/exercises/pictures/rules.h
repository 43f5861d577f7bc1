#pragma once
#include "exercises/pictures/picturecontent.h"
#include "grammar/diagnosis.h"
#include "grammar/rule.h"

#include <QString>

namespace k04d::PictureContent {

// By scene: the rule of its place word's suffix in the model sentences.
extern const std::array<grammar::ItemRule, kSceneCount> PlaceRules;

// The rule of an item's place word: that of its scene.
const grammar::ItemRule &placeRule(int item);

// What the place word of a typed sentence gets wrong, if anything.
grammar::Diagnosis diagnosePlace(int item, const QString &typedSentence);

} // namespace k04d::PictureContent
