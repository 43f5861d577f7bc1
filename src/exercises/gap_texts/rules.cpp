// Why each gap of exercises 4 and 5 takes the ending it takes.
#include "exercises/gap_texts/rules.h"
#include "grammar/diagnosis.h"

namespace k04d {

namespace {

using grammar::ItemRule;
using grammar::RuleKind;
// Shorthand for the accusative suffix, which most rows of both tables use.
constexpr auto Acc = grammar::Suffix::Accusative;

// clang-format off
constexpr ItemRule kExercise4Table[] = {
    {Acc, RuleKind::AdjectiveInS, "piros"}, // 0
    {Acc, RuleKind::Lowering, "zöld"}, // 1
    {Acc, RuleKind::LinkingVowel, "kék"}, // 2
    {Acc, RuleKind::Lengthening, "barna"}, // 3, word box
    {Acc, RuleKind::AdjectiveInS, "negyvenkettes", {.alsoPlainT = true}}, // 4
    {Acc, RuleKind::AdjectiveInS, "harminchatos", {.alsoPlainT = true}}, // 5
    {Acc, RuleKind::Tens, "Negyven"}, // 6
    {Acc, RuleKind::Tens, "hatvan"}, // 7
};
// One row per gap of exercise 5, in gap order as the trailing index comments show; gapRule indexes
// by gap, so adding, dropping or moving a row shifts the rule of every later gap. A row's suffix
// is accusative, In or On, and its word is the one the ending joins.
constexpr ItemRule kExercise5Table[] = {
    {Acc, RuleKind::LinkingVowel, "ing"}, // 0
    {Acc, RuleKind::LinkingVowel, "Kék"}, // 1
    {grammar::Suffix::In, RuleKind::Harmony, "taxi"}, // 2
    {grammar::Suffix::In, RuleKind::Harmony, "negyedik"}, // 3
    {Acc, RuleKind::Lengthening, "Három zsemle"}, // 4, word box
    {Acc, RuleKind::StemChange, "Három", {.stem = "Hárm"}}, // 5, word box
    {grammar::Suffix::In, RuleKind::Harmony, "terem"}, // 6
    {grammar::Suffix::In, RuleKind::Harmony, "ötös"}, // 7
    {grammar::Suffix::On, RuleKind::Harmony, "asztal"}, // 8
    {grammar::Suffix::On, RuleKind::Harmony, "Hat"}, // 9
    {Acc, RuleKind::AfterVowel, "cipő"}, // 10
    {Acc, RuleKind::AdjectiveInS, "Harmincnyolcas", {.alsoPlainT = true}}, // 11
};
// clang-format on

} // namespace

// The tables stay local to this file; these spans carry their sizes outward.
const std::span<const ItemRule> kExercise4GapRules{kExercise4Table};
const std::span<const ItemRule> kExercise5GapRules{kExercise5Table};

const ItemRule &gapRule(const GapTextContent &content, int gap)
{
    // Any content whose exercise is not E4 gets the exercise 5 table.
    const auto rules = content.exercise == Exercise::E4 ? kExercise4GapRules : kExercise5GapRules;
    // The span's subscript does no bounds check, so gap must lie within the chosen table.
    return rules[static_cast<std::size_t>(gap)];
}

QString wordMadeAtGap(const GapTextContent &content, int gap, const QString &gapText, const QString &wordBoxText)
{
    // A JoinedWithWord gap is judged as word box text plus gap text, so the rule's word is not
    // used here.
    if (content.gaps[static_cast<std::size_t>(gap)].check == GapCheck::JoinedWithWord)
        return wordBoxText + gapText;
    const bool trimmed = content.gaps[static_cast<std::size_t>(gap)].check == GapCheck::Trimmed;
    // Otherwise the rule word takes the gap text, trimmed of surrounding white space only on a
    // Trimmed gap: rule word "zöld" with gap text " et " gives "zöldet" on a Trimmed gap and "zöld
    // et " on an ExactOneOfTwo gap.
    return QString::fromUtf8(gapRule(content, gap).word) + (trimmed ? gapText.trimmed() : gapText);
}

// The rule gapRule gives is handed to grammar::diagnose together with that word.
grammar::Diagnosis diagnoseGap(const GapTextContent &content, int gap, const QString &gapText, const QString &wordBoxText)
{
    return grammar::diagnose(gapRule(content, gap), wordMadeAtGap(content, gap, gapText, wordBoxText));
}

} // namespace k04d
