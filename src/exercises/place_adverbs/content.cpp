/*
 * Holds the question and answer pairs of exercises 1a and 1b: each entry is a place noun and its
 * form with -ba/-be or -ra/-re. Each table is reachable only through its span of const items.
 * Entry order matters, because an entry's index also picks its row in the matching rule table,
 * kIntoRules or kOntoRules. The normal run takes the first kNormalSize entries, so reordering or
 * inserting entries changes both the run and the rules.
 */
#include "exercises/place_adverbs/content.h"

namespace k04d::place_adverbs {

namespace {

// clang-format off
// 1a, -ba/-be
constexpr DrillItem kIntoTable[] = {
    {"mozi", "moziba"}, // 0
    {"szálloda", "szállodába"}, // 1
    {"szoba", "szobába"}, // 2
    {"könyvtár", "könyvtárba"}, // 3
    {"templom", "templomba"}, // 4
    {"bank", "bankba"}, // 5
    {"London", "Londonba"}, // 6
    {"intézet", "intézetbe"}, // 7
    {"épület", "épületbe"}, // 8
    {"étterem", "étterembe"}, // 9
    {"büfé", "büfébe"}, // 10
    {"lift", "liftbe"}, // 11
    {"fürdőszoba", "fürdőszobába"}, // 12
    {"ház", "házba"}, // 13
    {"múzeum", "múzeumba"}, // 14
    {"bár", "bárba"}, // 15
    {"iroda", "irodába"}, // 16
    {"kerület", "kerületbe"}, // 17
    {"rendelő", "rendelőbe"}, // 18
    {"terem", "terembe"}, // 19
    {"trafik", "trafikba"}, // 20
    {"laboratórium", "laboratóriumba"}, // 21
    {"pénztár", "pénztárba"}, // 22
    {"stúdió", "stúdióba"}, // 23
    {"áruház", "áruházba"}, // 24
    {"bolt", "boltba"}, // 25
};
// 1b, -ra/-re; 5 and 15 are the same item, asked twice in the extended run
constexpr DrillItem kOntoTable[] = {
    {"a Gellérthegy", "a Gellérthegyre"}, // 0
    {"asztal", "asztalra"}, // 1
    {"posta", "postára"}, // 2
    {"Magyarország", "Magyarországra"}, // 3
    {"híd", "hídra"}, // 4
    {"pályaudvar", "pályaudvarra"}, // 5
    {"ágy", "ágyra"}, // 6
    {"emelet", "emeletre"}, // 7
    {"földszint", "földszintre"}, // 8
    {"szekrény", "szekrényre"}, // 9
    {"Budapest", "Budapestre"}, // 10
    {"tér", "térre"}, // 11
    {"Pest", "Pestre"}, // 12
    {"sziget", "szigetre"}, // 13
    {"autóbusz", "autóbuszra"}, // 14
    {"pályaudvar", "pályaudvarra"}, // 15
    {"egyetem", "egyetemre"}, // 16
    {"fa", "fára"}, // 17
    {"lépcső", "lépcsőre"}, // 18
    {"repülőtér", "repülőtérre"}, // 19
    {"Buda", "Budára"}, // 20
    {"föld", "földre"}, // 21
    {"magyaróra", "magyarórára"}, // 22
    {"utca", "utcára"}, // 23
    {"hegy", "hegyre"}, // 24
    {"fal", "falra"}, // 25
    {"villamos", "villamosra"}, // 26
    {"troli", "trolira"}, // 27
    {"a Margitsziget", "a Margitszigetre"}, // 28
};
// clang-format on

} // namespace

// Each span takes its length from its array: 26 items for 1a and 29 for 1b. The arrays sit in an
// unnamed namespace, so these spans are the only way other files reach them.
const std::span<const DrillItem> kIntoItems{kIntoTable};
const std::span<const DrillItem> kOntoItems{kOntoTable};

} // namespace k04d::place_adverbs
