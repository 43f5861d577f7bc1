/*
 * Turns an item, as a run recorded it, back into the grammar rule behind it and that rule's
 * explanation. recordedItemRule picks a lookup by exercise: the drills use parallel word and rule
 * tables, exercise 3 uses the picture sentences, and the gap texts use their gaps. A lookup gives
 * a rule only when the item index is one the variant asks and the recorded answer equals the
 * table's answer for it. Otherwise it gives null, and itemRuleText then returns an empty string.
 */
#include "exercises/itemrules.h"

#include "exercises/accusative/content.h"
#include "exercises/accusative/rules.h"
#include "exercises/gap_texts/gapreading.h"
#include "exercises/gap_texts/rules.h"
#include "exercises/pictures/picturecontent.h"
#include "exercises/pictures/rules.h"
#include "exercises/place_adverbs/content.h"
#include "exercises/place_adverbs/rules.h"
#include "grammar/explanation.h"
#include "record/itemrule.h"

#include <span>

namespace k04d {

namespace {

// Items and rules are matched by index; normalSize is how many items a run without plus asks.
struct DrillTables {
    std::span<const DrillItem> items;
    std::span<const grammar::ItemRule> rules;
    int normalSize;
};

DrillTables drillTables(Exercise exercise)
{
    switch (exercise) {
    case Exercise::E1a: return {place_adverbs::kIntoItems, place_adverbs::kIntoRules, place_adverbs::kNormalSize};
    case Exercise::E1b: return {place_adverbs::kOntoItems, place_adverbs::kOntoRules, place_adverbs::kNormalSize};
    case Exercise::E2a: return {accusative::kNounItems, accusative::kNounRules, accusative::kNounNormalSize};
    case Exercise::E2b: return {accusative::kNumeralItems, accusative::kNumeralRules, accusative::kNumeralNormalSize};
    case Exercise::E2c: return {accusative::kAdjectiveItems, accusative::kAdjectiveRules, accusative::kAdjectiveNormalSize};
    // Value-initialised: empty spans and normalSize 0, so drillRule rejects every item of an
    // exercise not listed.
    default: return {};
    }
}

const grammar::ItemRule *drillRule(Exercise exercise, bool plus, int item, const QString &answer)
{
    const DrillTables tables = drillTables(exercise);
    // With plus the whole item table counts; without it, an item at or beyond normalSize gives
    // null even when the table holds it.
    const int asked = plus ? int(tables.items.size()) : tables.normalSize;
    if (item < 0 || item >= asked || item >= int(tables.rules.size()))
        return nullptr;
    const auto at = static_cast<std::size_t>(item);
    // The table answer is decoded from UTF-8 and compared exactly; any mismatch, such as a run
    // recorded against other tables, gives null.
    return QString::fromUtf8(tables.items[at].answer) == answer ? &tables.rules[at] : nullptr;
}

const grammar::ItemRule *pictureRule(bool plus, int item, const QString &answer)
{
    // The plus variant of exercise 3 gets no rule here, and the answer is matched against the
    // short sentence only, not the pronoun form.
    if (plus || item < 0 || item >= PictureContent::kItemCount
        || QString::fromUtf8(PictureContent::Sentences[static_cast<std::size_t>(item)]) != answer)
        return nullptr;
    return &PictureContent::placeRule(item);
}

const grammar::ItemRule *gapRuleOf(const GapTextContent &content, bool plus, int item, const QString &answer)
{
    // Runs record gaps from 1, so item 1 is gap 0; item 0 or a plus run gives null.
    const int gap = item - 1;
    if (plus || gap < 0 || gap >= int(content.gaps.size()) || solutionWord(content, gap) != answer)
        return nullptr;
    return &gapRule(content, gap);
}

} // namespace

const grammar::ItemRule *recordedItemRule(Exercise exercise, bool plus, int item, const QString &answer)
{
    switch (exercise) {
    case Exercise::E1a:
    case Exercise::E1b:
    case Exercise::E2a:
    case Exercise::E2b:
    case Exercise::E2c: return drillRule(exercise, plus, item, answer);
    case Exercise::E3: return pictureRule(plus, item, answer);
    case Exercise::E4: return gapRuleOf(exercise4Content(), plus, item, answer);
    case Exercise::E5: return gapRuleOf(exercise5Content(), plus, item, answer);
    }
    // Reached only for an Exercise value outside the cases above.
    return nullptr;
}

QString itemRuleText(Exercise exercise, bool plus, const MissedItem &item)
{
    const grammar::ItemRule *rule = recordedItemRule(exercise, plus, item.item, item.answer);
    return rule ? grammar::explanation(*rule) : QString();
}

} // namespace k04d
