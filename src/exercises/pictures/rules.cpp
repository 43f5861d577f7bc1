// Why the place of each scene takes the suffix it takes: the question the verb
// asks (hova? hol?) and the form by harmony.
#include "exercises/pictures/rules.h"

namespace k04d::PictureContent {

namespace {

using grammar::RuleKind;
using grammar::Suffix;

} // namespace

// clang-format off
const std::array<grammar::ItemRule, kSceneCount> PlaceRules{{
    {Suffix::Into, RuleKind::Harmony, "bank", {.suffixChosen = true}}, // megy: bankba
    {Suffix::In, RuleKind::Harmony, "autó", {.suffixChosen = true}}, // ül: autóban
    {Suffix::In, RuleKind::Harmony, "könyvtár", {.lastMember = "tár", .suffixChosen = true}}, // olvas: könyvtárban
    {Suffix::Onto, RuleKind::Lengthening, "posta", {.suffixChosen = true, .surfacePlace = true}}, // siet: postára
    {Suffix::On, RuleKind::Harmony, "tér", {.suffixChosen = true}}, // vár: téren
    {Suffix::In, RuleKind::Lengthening, "szoba", {.suffixChosen = true}}, // pihen: szobában
}};
// clang-format on

const grammar::ItemRule &placeRule(int item)
{
    return PlaceRules[static_cast<std::size_t>(Items[static_cast<std::size_t>(item)].scene)];
}

grammar::Diagnosis diagnosePlace(int item, const QString &typedSentence)
{
    return grammar::diagnoseInSentence(placeRule(item), typedSentence);
}

} // namespace k04d::PictureContent
