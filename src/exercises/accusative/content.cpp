/*
 * Holds the word lists of exercises 2a, 2b and 2c as pairs of a base form and its accusative. They
 * are kept in private arrays and handed out as spans. The order of each array is a contract:
 * rules.cpp gives the rule of each word row for row under the same index, and the normal run asks
 * only the first kNounNormalSize, kNumeralNormalSize or kAdjectiveNormalSize entries. A word that
 * stands twice is a row of its own. Removing one shifts every later index out of step with
 * rules.cpp.
 */
#include "exercises/accusative/content.h"

namespace k04d::accusative {

namespace {

// Words that stand twice are asked twice in the extended run.
// clang-format off
// 2a; "bélyeg" at 45 and 55
constexpr DrillItem kNounTable[] = {
    {"szoknya", "szoknyát"}, // 0
    {"kabát", "kabátot"}, // 1
    {"nadrág", "nadrágot"}, // 2
    {"pulóver", "pulóvert"}, // 3
    {"kalap", "kalapot"}, // 4
    {"blúz", "blúzt"}, // 5
    {"ing", "inget"}, // 6
    {"cipő", "cipőt"}, // 7
    {"tej", "tejet"}, // 8
    {"szendvics", "szendvicset"}, // 9
    {"telefon", "telefont"}, // 10
    {"ház", "házat"}, // 11
    {"toll", "tollat"}, // 12
    {"taxi", "taxit"}, // 13
    {"villamos", "villamost"}, // 14
    {"autóbusz", "autóbuszt"}, // 15
    {"autó", "autót"}, // 16
    {"híd", "hidat"}, // 17
    {"kulcs", "kulcsot"}, // 18
    {"múzeum", "múzeumot"}, // 19
    {"szálloda", "szállodát"}, // 20
    {"szekrény", "szekrényt"}, // 21
    {"sziget", "szigetet"}, // 22
    {"szoba", "szobát"}, // 23
    {"templom", "templomot"}, // 24
    {"ablak", "ablakot"}, // 25
    {"ágy", "ágyat"}, // 26
    {"ajtó", "ajtót"}, // 27
    {"név", "nevet"}, // 28
    {"bár", "bárt"}, // 29
    {"bank", "bankot"}, // 30
    {"egyetem", "egyetemet"}, // 31
    {"épület", "épületet"}, // 32
    {"étterem", "éttermet"}, // 33
    {"fa", "fát"}, // 34
    {"folyó", "folyót"}, // 35
    {"kép", "képet"}, // 36
    {"lámpa", "lámpát"}, // 37
    {"lépcső", "lépcsőt"}, // 38
    {"lift", "liftet"}, // 39
    {"pályaudvar", "pályaudvart"}, // 40
    {"parkoló", "parkolót"}, // 41
    {"posta", "postát"}, // 42
    {"repülőtér", "repülőteret"}, // 43
    {"táska", "táskát"}, // 44
    {"bélyeg", "bélyeget"}, // 45
    {"taxiállomás", "taxiállomást"}, // 46
    {"boríték", "borítékot"}, // 47
    {"büfé", "büfét"}, // 48
    {"ceruza", "ceruzát"}, // 49
    {"cigaretta", "cigarettát"}, // 50
    {"doboz", "dobozt"}, // 51
    {"emelet", "emeletet"}, // 52
    {"fal", "falat"}, // 53
    {"forint", "forintot"}, // 54
    {"bélyeg", "bélyeget"}, // 55
    {"föld", "földet"}, // 56
    {"földszint", "földszintet"}, // 57
    {"füzet", "füzetet"}, // 58
    {"gyufa", "gyufát"}, // 59
    {"gyümölcs", "gyümölcsöt"}, // 60
    {"iroda", "irodát"}, // 61
    {"kávé", "kávét"}, // 62
    {"képeslap", "képeslapot"}, // 63
    {"kerület", "kerületet"}, // 64
    {"kóla", "kólát"}, // 65
    {"könyv", "könyvet"}, // 66
    {"könyvtár", "könyvtárat"}, // 67
    {"pogácsa", "pogácsát"}, // 68
    {"rend", "rendet"}, // 69
    {"rendelő", "rendelőt"}, // 70
    {"szék", "széket"}, // 71
    {"tea", "teát"}, // 72
    {"tér", "teret"}, // 73
    {"terem", "termet"}, // 74
    {"trafik", "trafikot"}, // 75
    {"út", "utat"}, // 76
    {"utca", "utcát"}, // 77
    {"zsemle", "zsemlét"}, // 78
    {"lecke", "leckét"}, // 79
};
// 2b; "négy" at 12 and 17
constexpr DrillItem kNumeralTable[] = {
    {"egy", "egyet"}, // 0
    {"öt", "ötöt"}, // 1
    {"hat", "hatot"}, // 2
    {"hét", "hetet"}, // 3
    {"tizenkettő", "tizenkettőt"}, // 4
    {"kilenc", "kilencet"}, // 5
    {"negyven", "negyvenet"}, // 6
    {"nyolcvan", "nyolcvanat"}, // 7
    {"száz", "százat"}, // 8
    {"ötven", "ötvenet"}, // 9
    {"tizennyolc", "tizennyolcat"}, // 10
    {"huszonhárom", "huszonhármat"}, // 11
    {"négy", "négyet"}, // 12
    {"hatvan", "hatvanat"}, // 13
    {"kilencven", "kilencvenet"}, // 14
    {"kettő", "kettőt"}, // 15
    {"három", "hármat"}, // 16
    {"négy", "négyet"}, // 17
    {"nyolc", "nyolcat"}, // 18
    {"tíz", "tizet"}, // 19
    {"tizenegy", "tizenegyet"}, // 20
    {"tizenhárom", "tizenhármat"}, // 21
    {"tizennégy", "tizennégyet"}, // 22
    {"tizenöt", "tizenötöt"}, // 23
    {"huszonhat", "huszonhatot"}, // 24
    {"huszonhét", "huszonhetet"}, // 25
    {"harminckilenc", "harminckilencet"}, // 26
    {"kilencvenegy", "kilencvenegyet"}, // 27
    {"negyvenkettő", "negyvenkettőt"}, // 28
    {"ötvenhárom", "ötvenhármat"}, // 29
    {"húsz", "huszat"}, // 30
    {"harminc", "harmincat"}, // 31
    {"hatvanhat", "hatvanhatot"}, // 32
    {"hetven", "hetvenet"}, // 33
};
// 2c; "kényelmes" at 7 and 27
constexpr DrillItem kAdjectiveTable[] = {
    {"szép", "szépet"}, // 0
    {"új", "újat"}, // 1
    {"rövid", "rövidet"}, // 2
    {"piros", "pirosat"}, // 3
    {"hosszú", "hosszút"}, // 4
    {"kék", "kéket"}, // 5
    {"barna", "barnát"}, // 6
    {"kényelmes", "kényelmeset"}, // 7
    {"magas", "magasat"}, // 8
    {"kicsi", "kicsit"}, // 9
    {"nagy", "nagyot"}, // 10
    {"magyar", "magyart"}, // 11
    {"angol", "angolt"}, // 12
    {"francia", "franciát"}, // 13
    {"lengyel", "lengyelt"}, // 14
    {"bolgár", "bolgárt"}, // 15
    {"spanyol", "spanyolt"}, // 16
    {"német", "németet"}, // 17
    {"orosz", "oroszt"}, // 18
    {"arab", "arabot"}, // 19
    {"alacsony", "alacsonyt"}, // 20
    {"amerikai", "amerikait"}, // 21
    {"csúnya", "csúnyát"}, // 22
    {"drága", "drágát"}, // 23
    {"fehér", "fehéret"}, // 24
    {"fekete", "feketét"}, // 25
    {"jó", "jót"}, // 26
    {"kényelmes", "kényelmeset"}, // 27
    {"kényelmetlen", "kényelmetlent"}, // 28
    {"olcsó", "olcsót"}, // 29
    {"piszkos", "piszkosat"}, // 30
    {"régi", "régit"}, // 31
    {"rossz", "rosszat"}, // 32
    {"sárga", "sárgát"}, // 33
    {"sötét", "sötétet"}, // 34
    {"szürke", "szürkét"}, // 35
    {"divatos", "divatosat"}, // 36
    {"könnyű", "könnyűt"}, // 37
    {"nyári", "nyárit"}, // 38
    {"műszaki", "műszakit"}, // 39
    {"tiszta", "tisztát"}, // 40
    {"zöld", "zöldet"}, // 41
    {"világos", "világosat"}, // 42
};
// clang-format on

} // namespace

// Covers the whole array of 80 nouns. The normal run's 17 are indices 0 to 16, ending at "autó",
// so {"híd", "hidat"} at 17 is the first item past it, and both "bélyeg" rows (45 and 55) lie
// beyond it. An entry added or moved here needs the same change in rules.cpp's noun table, or a
// word would be explained by another word's rule.
const std::span<const DrillItem> kNounItems{kNounTable};
// 34 numerals, written out in words. The normal run takes 0 to 14, so the first "négy" (12) is in
// it and the second (17) only beyond it. The rule of each row sits at the same index of
// kNumeralRules.
const std::span<const DrillItem> kNumeralItems{kNumeralTable};
// 43 adjectives. The normal run takes 0 to 19, which holds the first "kényelmes" (7) but not the
// second (27). The three spans are built over constexpr arrays that live for the whole program, so
// the views stay valid wherever they are kept.
const std::span<const DrillItem> kAdjectiveItems{kAdjectiveTable};

} // namespace k04d::accusative
