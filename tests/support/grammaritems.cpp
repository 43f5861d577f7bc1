/*
 * Maps each exercise family name to its content and rule tables, so that tests reach any item that
 * has a rule by family and index. The five drills are looked up in a static table, "4" and "5"
 * resolve to their gap-text content, and every other name falls through to the picture content of
 * exercise 3. Each query tries the drill, then the gap text, then the picture case, in that order,
 * so an unknown family is answered as exercise 3. Callers must pass an index inside the family's
 * table.
 */
#include "support/grammaritems.h"

#include "exercises/accusative/content.h"
#include "exercises/accusative/rules.h"
#include "exercises/gap_texts/gaptext.h"
#include "exercises/gap_texts/rules.h"
#include "exercises/pictures/rules.h"
#include "exercises/place_adverbs/content.h"
#include "exercises/place_adverbs/rules.h"
#include "frame/drillengine.h"

#include <span>

namespace k04d::test {

namespace {

// A drill's name paired with its item and rule tables; the spans only view the static arrays.
struct Drill {
    const char *family;
    std::span<const DrillItem> items;
    std::span<const grammar::ItemRule> rules;
};

const Drill *drillOf(const QString &family)
{
    // Built once, on the first call; the search is linear and yields null for "3", "4", "5" and
    // unknown names.
    static const Drill drills[] = {
        {"1a", place_adverbs::kIntoItems, place_adverbs::kIntoRules},
        {"1b", place_adverbs::kOntoItems, place_adverbs::kOntoRules},
        {"2a", accusative::kNounItems, accusative::kNounRules},
        {"2b", accusative::kNumeralItems, accusative::kNumeralRules},
        {"2c", accusative::kAdjectiveItems, accusative::kAdjectiveRules},
    };
    for (const Drill &drill : drills)
        if (family == QLatin1String(drill.family))
            return &drill;
    return nullptr;
}

// Null for every family but the two gap texts; callers then take the picture path.
const GapTextContent *gapTextOf(const QString &family)
{
    if (family == QLatin1String("4"))
        return &exercise4Content();
    if (family == QLatin1String("5"))
        return &exercise5Content();
    return nullptr;
}

// The unsigned index type that spans and the gap list take.
std::size_t at(int index)
{
    return static_cast<std::size_t>(index);
}

} // namespace

QStringList ruleFamilies()
{
    return {"1a", "1b", "2a", "2b", "2c", "3", "4", "5"};
}

int itemCount(const QString &family)
{
    if (const Drill *drill = drillOf(family))
        return static_cast<int>(drill->items.size());
    if (const GapTextContent *text = gapTextOf(family))
        return static_cast<int>(text->gaps.size());
    // Any family that is neither a drill nor a gap text counts as exercise 3.
    return PictureContent::kItemCount;
}

int ruleCount(const QString &family)
{
    if (const Drill *drill = drillOf(family))
        return static_cast<int>(drill->rules.size());
    if (family == QLatin1String("4"))
        return static_cast<int>(kExercise4GapRules.size());
    if (family == QLatin1String("5"))
        return static_cast<int>(kExercise5GapRules.size());
    // Exercise 3 counts its place rules, not its items.
    return static_cast<int>(PictureContent::PlaceRules.size());
}

QString tablePrompt(const QString &family, int index)
{
    const Drill *drill = drillOf(family);
    // Only drills have a prompt; every other family gets an empty string.
    return drill ? QString::fromUtf8(drill->items[at(index)].question) : QString();
}

const grammar::ItemRule &ruleOf(const QString &family, int index)
{
    if (const Drill *drill = drillOf(family))
        return drill->rules[at(index)];
    if (const GapTextContent *text = gapTextOf(family))
        return gapRule(*text, index);
    return PictureContent::placeRule(index);
}

QString tableAnswer(const QString &family, int index)
{
    if (const Drill *drill = drillOf(family))
        return QString::fromUtf8(drill->items[at(index)].answer);
    if (const GapTextContent *text = gapTextOf(family)) {
        const GapSpec &gap = text->gaps[at(index)];
        // A gap joined with its word takes its whole answer from `other`, not from the rule's
        // word.
        if (gap.check == GapCheck::JoinedWithWord)
            return QString::fromUtf8(gap.other);
        // Otherwise the answer is the rule's word followed by the ending: the word "szék" with the
        // ending "et" gives "széket".
        return QString::fromUtf8(ruleOf(family, index).word) + QString::fromUtf8(gap.expectedEnding);
    }
    return QString::fromUtf8(PictureContent::Sentences[at(index)]);
}

QString tableAlternative(const QString &family, int index)
{
    const GapTextContent *text = gapTextOf(family);
    // Only gaps checked as one of two answers have an alternative, built like the main answer but
    // with `other` as the ending.
    if (!text || text->gaps[at(index)].check != GapCheck::ExactOneOfTwo)
        return {};
    return QString::fromUtf8(ruleOf(family, index).word) + QString::fromUtf8(text->gaps[at(index)].other);
}

grammar::Diagnosis diagnosisOf(const QString &family, int index, const QString &typed, const QString &wordBox)
{
    // Drills diagnose against the rule alone and ignore `wordBox`; gap texts pass it on, and
    // pictures use only the typed sentence.
    if (drillOf(family))
        return grammar::diagnose(ruleOf(family, index), typed);
    if (const GapTextContent *text = gapTextOf(family))
        return diagnoseGap(*text, index, typed, wordBox);
    return PictureContent::diagnosePlace(index, typed);
}

} // namespace k04d::test
