// Why each place noun takes the -ba/-be or -ra/-re form it takes.
#include "exercises/place_adverbs/rules.h"

namespace k04d::place_adverbs {

namespace {

using grammar::ItemRule;
// These aliases keep each table row on one line. A Lengthening row marks a noun ending in a, whose
// form in the content table lengthens it to á, as with szoba to szobába. Every noun ending in a in
// both tables is marked so, and every other noun is marked Harmony. Extra fields mark special
// cases: lastMember names the part of a compound that the suffix follows (könyvtár by tár),
// foreignName marks London, and backWithoutBackVowel marks híd.
constexpr auto Harmony = grammar::RuleKind::Harmony;
constexpr auto Lengthening = grammar::RuleKind::Lengthening;
// All rows of the first table use Into and all rows of the second use Onto.
constexpr auto Into = grammar::Suffix::Into;
constexpr auto Onto = grammar::Suffix::Onto;

// clang-format off
// 1a, -ba/-be
constexpr ItemRule kIntoTable[] = {
    {Into, Harmony, "mozi"}, // 0
    {Into, Lengthening, "szálloda"}, // 1
    {Into, Lengthening, "szoba"}, // 2
    {Into, Harmony, "könyvtár", {.lastMember = "tár"}}, // 3
    {Into, Harmony, "templom"}, // 4
    {Into, Harmony, "bank"}, // 5
    {Into, Harmony, "London", {.foreignName = true}}, // 6
    {Into, Harmony, "intézet"}, // 7
    {Into, Harmony, "épület"}, // 8
    {Into, Harmony, "étterem", {.lastMember = "terem"}}, // 9
    {Into, Harmony, "büfé"}, // 10
    {Into, Harmony, "lift"}, // 11
    {Into, Lengthening, "fürdőszoba", {.lastMember = "szoba"}}, // 12
    {Into, Harmony, "ház"}, // 13
    {Into, Harmony, "múzeum"}, // 14
    {Into, Harmony, "bár"}, // 15
    {Into, Lengthening, "iroda"}, // 16
    {Into, Harmony, "kerület"}, // 17
    {Into, Harmony, "rendelő"}, // 18
    {Into, Harmony, "terem"}, // 19
    {Into, Harmony, "trafik"}, // 20
    {Into, Harmony, "laboratórium"}, // 21
    {Into, Harmony, "pénztár", {.lastMember = "tár"}}, // 22
    {Into, Harmony, "stúdió"}, // 23
    {Into, Harmony, "áruház", {.lastMember = "ház"}}, // 24
    {Into, Harmony, "bolt"}, // 25
};
// 1b, -ra/-re
constexpr ItemRule kOntoTable[] = {
    {Onto, Harmony, "a Gellérthegy", {.lastMember = "hegy"}}, // 0
    {Onto, Harmony, "asztal"}, // 1
    {Onto, Lengthening, "posta"}, // 2
    {Onto, Harmony, "Magyarország", {.lastMember = "ország"}}, // 3
    {Onto, Harmony, "híd", {.backWithoutBackVowel = true}}, // 4
    {Onto, Harmony, "pályaudvar", {.lastMember = "udvar"}}, // 5
    {Onto, Harmony, "ágy"}, // 6
    {Onto, Harmony, "emelet"}, // 7
    {Onto, Harmony, "földszint", {.lastMember = "szint"}}, // 8
    {Onto, Harmony, "szekrény"}, // 9
    {Onto, Harmony, "Budapest", {.lastMember = "Pest"}}, // 10
    {Onto, Harmony, "tér"}, // 11
    {Onto, Harmony, "Pest"}, // 12
    {Onto, Harmony, "sziget"}, // 13
    {Onto, Harmony, "autóbusz", {.lastMember = "busz"}}, // 14
    {Onto, Harmony, "pályaudvar", {.lastMember = "udvar"}}, // 15
    {Onto, Harmony, "egyetem"}, // 16
    {Onto, Lengthening, "fa"}, // 17
    {Onto, Harmony, "lépcső"}, // 18
    {Onto, Harmony, "repülőtér", {.lastMember = "tér"}}, // 19
    {Onto, Lengthening, "Buda"}, // 20
    {Onto, Harmony, "föld"}, // 21
    {Onto, Lengthening, "magyaróra", {.lastMember = "óra"}}, // 22
    {Onto, Lengthening, "utca"}, // 23
    {Onto, Harmony, "hegy"}, // 24
    {Onto, Harmony, "fal"}, // 25
    {Onto, Harmony, "villamos"}, // 26
    {Onto, Harmony, "troli"}, // 27
    {Onto, Harmony, "a Margitsziget", {.lastMember = "sziget"}}, // 28
};
// clang-format on

} // namespace

// Each rule table has one row per item of the matching content table, in the same order and count,
// 26 and 29. The item index therefore picks the rule, and pályaudvar at 5 and at 15 carries the
// same rule twice.
const std::span<const ItemRule> kIntoRules{kIntoTable};
const std::span<const ItemRule> kOntoRules{kOntoTable};

// The index must be an item index of kIntoItems, from 0 to 25, and it is not checked. A negative
// value becomes a huge size_t.
const ItemRule &intoRule(int index)
{
    return kIntoRules[static_cast<std::size_t>(index)];
}

// As intoRule, for kOntoItems: the index must be from 0 to 28.
const ItemRule &ontoRule(int index)
{
    return kOntoRules[static_cast<std::size_t>(index)];
}

} // namespace k04d::place_adverbs
