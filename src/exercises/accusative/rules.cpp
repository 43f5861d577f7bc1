// Why each noun, numeral and adjective takes the accusative it takes.
#include "exercises/accusative/rules.h"

namespace k04d::accusative {

namespace {

using grammar::ItemRule;
// Every row of the three tables uses the accusative suffix; the short names below only keep each
// row on one line.
constexpr auto Acc = grammar::Suffix::Accusative;
// Lengthening rows, with their answers as content.cpp gives them: "szoknya" gives "szoknyát", "fa"
// gives "fát", "lecke" gives "leckét".
constexpr auto Lengthening = grammar::RuleKind::Lengthening;
// AfterVowel rows: "cipő" gives "cipőt", "jó" gives "jót"; "tizenkettő" and "negyvenkettő" take it
// too, with no lastMember given.
constexpr auto AfterVowel = grammar::RuleKind::AfterVowel;
// AfterConsonant rows: "pulóver" gives "pulóvert", "magyar" gives "magyart".
constexpr auto AfterConsonant = grammar::RuleKind::AfterConsonant;
// LinkingVowel rows: "kabát" gives "kabátot", "sziget" gives "szigetet"; the compound "földszint"
// also names its last member "szint" and gives "földszintet".
constexpr auto LinkingVowel = grammar::RuleKind::LinkingVowel;
// Used for just two rows: the noun "tej" (tejet) and the adjective "fehér" (fehéret).
constexpr auto LinkingVowelLearnt = grammar::RuleKind::LinkingVowelLearnt;
// Lowering rows: "ház" gives "házat", "toll" gives "tollat"; compound rows also give their last
// member, as "tizennyolc" with "nyolc" gives "tizennyolcat".
constexpr auto Lowering = grammar::RuleKind::Lowering;
// StemChange rows give the changed stem in .stem: "híd" with "hid" gives "hidat", and "étterem"
// with last member "terem" and stem "term" gives "éttermet". Only the "híd" row also sets
// .backWithoutBackVowel.
constexpr auto StemChange = grammar::RuleKind::StemChange;
// Used only in the numeral table: "negyven" gives "negyvenet", "nyolcvan" gives "nyolcvanat";
// "harminc" takes Lowering instead.
constexpr auto Tens = grammar::RuleKind::Tens;
// Used only in the adjective table: "piros" gives "pirosat", "kényelmes" gives "kényelmeset".
constexpr auto AdjectiveInS = grammar::RuleKind::AdjectiveInS;

// clang-format off
// 2a
constexpr ItemRule kNounTable[] = {
    {Acc, Lengthening, "szoknya"}, // 0
    {Acc, LinkingVowel, "kabát"}, // 1
    {Acc, LinkingVowel, "nadrág"}, // 2
    {Acc, AfterConsonant, "pulóver"}, // 3
    {Acc, LinkingVowel, "kalap"}, // 4
    {Acc, AfterConsonant, "blúz"}, // 5
    {Acc, LinkingVowel, "ing"}, // 6
    {Acc, AfterVowel, "cipő"}, // 7
    {Acc, LinkingVowelLearnt, "tej"}, // 8
    {Acc, LinkingVowel, "szendvics"}, // 9
    {Acc, AfterConsonant, "telefon"}, // 10
    {Acc, Lowering, "ház"}, // 11
    {Acc, Lowering, "toll"}, // 12
    {Acc, AfterVowel, "taxi"}, // 13
    {Acc, AfterConsonant, "villamos"}, // 14
    {Acc, AfterConsonant, "autóbusz"}, // 15
    {Acc, AfterVowel, "autó"}, // 16
    {Acc, StemChange, "híd", {.stem = "hid", .backWithoutBackVowel = true}}, // 17
    {Acc, LinkingVowel, "kulcs"}, // 18
    {Acc, LinkingVowel, "múzeum"}, // 19
    {Acc, Lengthening, "szálloda"}, // 20
    {Acc, AfterConsonant, "szekrény"}, // 21
    {Acc, LinkingVowel, "sziget"}, // 22
    {Acc, Lengthening, "szoba"}, // 23
    {Acc, LinkingVowel, "templom"}, // 24
    {Acc, LinkingVowel, "ablak"}, // 25
    {Acc, Lowering, "ágy"}, // 26
    {Acc, AfterVowel, "ajtó"}, // 27
    {Acc, StemChange, "név", {.stem = "nev"}}, // 28
    {Acc, AfterConsonant, "bár"}, // 29
    {Acc, LinkingVowel, "bank"}, // 30
    {Acc, LinkingVowel, "egyetem"}, // 31
    {Acc, LinkingVowel, "épület"}, // 32
    {Acc, StemChange, "étterem", {.lastMember = "terem", .stem = "term"}}, // 33
    {Acc, Lengthening, "fa"}, // 34
    {Acc, AfterVowel, "folyó"}, // 35
    {Acc, LinkingVowel, "kép"}, // 36
    {Acc, Lengthening, "lámpa"}, // 37
    {Acc, AfterVowel, "lépcső"}, // 38
    {Acc, LinkingVowel, "lift"}, // 39
    {Acc, AfterConsonant, "pályaudvar"}, // 40
    {Acc, AfterVowel, "parkoló"}, // 41
    {Acc, Lengthening, "posta"}, // 42
    {Acc, StemChange, "repülőtér", {.lastMember = "tér", .stem = "ter"}}, // 43
    {Acc, Lengthening, "táska"}, // 44
    {Acc, LinkingVowel, "bélyeg"}, // 45
    {Acc, AfterConsonant, "taxiállomás"}, // 46
    {Acc, LinkingVowel, "boríték"}, // 47
    {Acc, AfterVowel, "büfé"}, // 48
    {Acc, Lengthening, "ceruza"}, // 49
    {Acc, Lengthening, "cigaretta"}, // 50
    {Acc, AfterConsonant, "doboz"}, // 51
    {Acc, LinkingVowel, "emelet"}, // 52
    {Acc, Lowering, "fal"}, // 53
    {Acc, LinkingVowel, "forint"}, // 54
    {Acc, LinkingVowel, "bélyeg"}, // 55
    {Acc, Lowering, "föld"}, // 56
    {Acc, LinkingVowel, "földszint", {.lastMember = "szint"}}, // 57
    {Acc, LinkingVowel, "füzet"}, // 58
    {Acc, Lengthening, "gyufa"}, // 59
    {Acc, LinkingVowel, "gyümölcs"}, // 60
    {Acc, Lengthening, "iroda"}, // 61
    {Acc, AfterVowel, "kávé"}, // 62
    {Acc, LinkingVowel, "képeslap", {.lastMember = "lap"}}, // 63
    {Acc, LinkingVowel, "kerület"}, // 64
    {Acc, Lengthening, "kóla"}, // 65
    {Acc, Lowering, "könyv"}, // 66
    {Acc, Lowering, "könyvtár", {.lastMember = "tár"}}, // 67
    {Acc, Lengthening, "pogácsa"}, // 68
    {Acc, LinkingVowel, "rend"}, // 69
    {Acc, AfterVowel, "rendelő"}, // 70
    {Acc, LinkingVowel, "szék"}, // 71
    {Acc, Lengthening, "tea"}, // 72
    {Acc, StemChange, "tér", {.stem = "ter"}}, // 73
    {Acc, StemChange, "terem", {.stem = "term"}}, // 74
    {Acc, LinkingVowel, "trafik"}, // 75
    {Acc, StemChange, "út", {.stem = "ut"}}, // 76
    {Acc, Lengthening, "utca"}, // 77
    {Acc, Lengthening, "zsemle"}, // 78
    {Acc, Lengthening, "lecke"}, // 79
};
// 2b
constexpr ItemRule kNumeralTable[] = {
    {Acc, LinkingVowel, "egy"}, // 0
    {Acc, LinkingVowel, "öt"}, // 1
    {Acc, LinkingVowel, "hat"}, // 2
    {Acc, StemChange, "hét", {.stem = "het"}}, // 3
    {Acc, AfterVowel, "tizenkettő"}, // 4
    {Acc, LinkingVowel, "kilenc"}, // 5
    {Acc, Tens, "negyven"}, // 6
    {Acc, Tens, "nyolcvan"}, // 7
    {Acc, Lowering, "száz"}, // 8
    {Acc, Tens, "ötven"}, // 9
    {Acc, Lowering, "tizennyolc", {.lastMember = "nyolc"}}, // 10
    {Acc, StemChange, "huszonhárom", {.lastMember = "három", .stem = "hárm"}}, // 11
    {Acc, LinkingVowel, "négy"}, // 12
    {Acc, Tens, "hatvan"}, // 13
    {Acc, Tens, "kilencven"}, // 14
    {Acc, AfterVowel, "kettő"}, // 15
    {Acc, StemChange, "három", {.stem = "hárm"}}, // 16
    {Acc, LinkingVowel, "négy"}, // 17
    {Acc, Lowering, "nyolc"}, // 18
    {Acc, StemChange, "tíz", {.stem = "tiz"}}, // 19
    {Acc, LinkingVowel, "tizenegy", {.lastMember = "egy"}}, // 20
    {Acc, StemChange, "tizenhárom", {.lastMember = "három", .stem = "hárm"}}, // 21
    {Acc, LinkingVowel, "tizennégy", {.lastMember = "négy"}}, // 22
    {Acc, LinkingVowel, "tizenöt", {.lastMember = "öt"}}, // 23
    {Acc, LinkingVowel, "huszonhat", {.lastMember = "hat"}}, // 24
    {Acc, StemChange, "huszonhét", {.lastMember = "hét", .stem = "het"}}, // 25
    {Acc, LinkingVowel, "harminckilenc", {.lastMember = "kilenc"}}, // 26
    {Acc, LinkingVowel, "kilencvenegy", {.lastMember = "egy"}}, // 27
    {Acc, AfterVowel, "negyvenkettő"}, // 28
    {Acc, StemChange, "ötvenhárom", {.lastMember = "három", .stem = "hárm"}}, // 29
    {Acc, StemChange, "húsz", {.stem = "husz"}}, // 30
    {Acc, Lowering, "harminc"}, // 31
    {Acc, LinkingVowel, "hatvanhat", {.lastMember = "hat"}}, // 32
    {Acc, Tens, "hetven"}, // 33
};
// 2c
constexpr ItemRule kAdjectiveTable[] = {
    {Acc, LinkingVowel, "szép"}, // 0
    {Acc, Lowering, "új"}, // 1
    {Acc, LinkingVowel, "rövid"}, // 2
    {Acc, AdjectiveInS, "piros"}, // 3
    {Acc, AfterVowel, "hosszú"}, // 4
    {Acc, LinkingVowel, "kék"}, // 5
    {Acc, Lengthening, "barna"}, // 6
    {Acc, AdjectiveInS, "kényelmes"}, // 7
    {Acc, AdjectiveInS, "magas"}, // 8
    {Acc, AfterVowel, "kicsi"}, // 9
    {Acc, LinkingVowel, "nagy"}, // 10
    {Acc, AfterConsonant, "magyar"}, // 11
    {Acc, AfterConsonant, "angol"}, // 12
    {Acc, Lengthening, "francia"}, // 13
    {Acc, AfterConsonant, "lengyel"}, // 14
    {Acc, AfterConsonant, "bolgár"}, // 15
    {Acc, AfterConsonant, "spanyol"}, // 16
    {Acc, LinkingVowel, "német"}, // 17
    {Acc, AfterConsonant, "orosz"}, // 18
    {Acc, LinkingVowel, "arab"}, // 19
    {Acc, AfterConsonant, "alacsony"}, // 20
    {Acc, AfterVowel, "amerikai"}, // 21
    {Acc, Lengthening, "csúnya"}, // 22
    {Acc, Lengthening, "drága"}, // 23
    {Acc, LinkingVowelLearnt, "fehér"}, // 24
    {Acc, Lengthening, "fekete"}, // 25
    {Acc, AfterVowel, "jó"}, // 26
    {Acc, AdjectiveInS, "kényelmes"}, // 27
    {Acc, AfterConsonant, "kényelmetlen"}, // 28
    {Acc, AfterVowel, "olcsó"}, // 29
    {Acc, AdjectiveInS, "piszkos"}, // 30
    {Acc, AfterVowel, "régi"}, // 31
    {Acc, Lowering, "rossz"}, // 32
    {Acc, Lengthening, "sárga"}, // 33
    {Acc, LinkingVowel, "sötét"}, // 34
    {Acc, Lengthening, "szürke"}, // 35
    {Acc, AdjectiveInS, "divatos"}, // 36
    {Acc, AfterVowel, "könnyű"}, // 37
    {Acc, AfterVowel, "nyári"}, // 38
    {Acc, AfterVowel, "műszaki"}, // 39
    {Acc, Lengthening, "tiszta"}, // 40
    {Acc, Lowering, "zöld"}, // 41
    {Acc, AdjectiveInS, "világos"}, // 42
};
// clang-format on

} // namespace

// Each span covers its whole table (80, 34 and 43 rows), the same counts as content.cpp's items,
// and row i explains item i there. Duplicated words ("bélyeg" 45 and 55, "négy" 12 and 17,
// "kényelmes" 7 and 27) carry identical rows, so either copy finds its rule. A row added, removed
// or moved here without the same change in content.cpp puts every later rule on the wrong word.
const std::span<const ItemRule> kNounRules{kNounTable};
const std::span<const ItemRule> kNumeralRules{kNumeralTable};
const std::span<const ItemRule> kAdjectiveRules{kAdjectiveTable};

// The rule of noun item index, which must lie in 0 to 79. The reference points into a table that
// lives for the whole program.
const ItemRule &nounRule(int index)
{
    // The cast only meets std::span's unsigned index type; it checks no range.
    return kNounRules[static_cast<std::size_t>(index)];
}

// Index in 0 to 33; 12 and 17 both return the LinkingVowel row of "négy".
const ItemRule &numeralRule(int index)
{
    return kNumeralRules[static_cast<std::size_t>(index)];
}

// Index in 0 to 42; 7 and 27 both return the AdjectiveInS row of "kényelmes".
const ItemRule &adjectiveRule(int index)
{
    return kAdjectiveRules[static_cast<std::size_t>(index)];
}

} // namespace k04d::accusative
