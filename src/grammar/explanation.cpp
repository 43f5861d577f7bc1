/*
 * Builds the rule text for an item from sentence parts and names each rule kind. explanation reads
 * the word once through wordOf. Place suffixes share one sequence of sentences, while the
 * accusative picks its sentences by rule kind.
 */
#include "grammar/explanation.h"
#include "grammar/sentences.h"

#include <QCoreApplication>
#include <QStringList>

namespace k04d::grammar {

using sentence::joined;

QString explanation(const ItemRule &rule)
{
    const Word word = wordOf(rule);
    if (rule.suffix != Suffix::Accusative) {
        // The question sentence comes only when the facts mark the suffix as chosen or the place
        // as a surface; the lengthening sentence comes only for Lengthening items.
        return joined({rule.facts.suffixChosen || rule.facts.surfacePlace ? sentence::question(rule, word) : QString(),
                       sentence::compound(word),
                       sentence::followsItsVowels(rule, word), sentence::placeHarmony(rule, word),
                       sentence::neutralVowels(word),
                       rule.kind == RuleKind::Lengthening ? sentence::lengthening(word) : QString()});
    }
    switch (rule.kind) {
    case RuleKind::Lengthening:
        // Lengthening takes no compound sentence here, unlike the linking-vowel and
        // learnt-with-the-word kinds below.
        return joined({sentence::accusativeRule(rule, word), sentence::lengthening(word)});
    case RuleKind::LinkingVowel:
    case RuleKind::LinkingVowelLearnt:
        return joined({sentence::compound(word), sentence::accusativeRule(rule, word), sentence::linkingVowel(rule, word),
                       sentence::neutralVowels(word)});
    case RuleKind::Lowering:
    case RuleKind::StemChange:
        return joined({sentence::compound(word), sentence::accusativeRule(rule, word)});
    case RuleKind::AdjectiveInS:
        // alsoPlainT adds the sentence that plain t is also right, matching the alternative that
        // formAnswer accepts.
        return joined({sentence::accusativeRule(rule, word), rule.facts.alsoPlainT ? sentence::alsoPlainT() : QString()});
    case RuleKind::AfterVowel:
    case RuleKind::AfterConsonant:
    case RuleKind::Tens:
    case RuleKind::Harmony:
        break;
    }
    // The four regular kinds get the accusative rule alone.
    return sentence::accusativeRule(rule, word);
}

QString ruleTitle(RuleKind kind)
{
    switch (kind) {
    case RuleKind::Harmony: return QCoreApplication::translate("Grammar", "Vowel harmony");
    case RuleKind::Lengthening: return QCoreApplication::translate("Grammar", "Final a or e becomes long");
    case RuleKind::AfterVowel: return QCoreApplication::translate("Grammar", "-t after a vowel");
    case RuleKind::AfterConsonant: return QCoreApplication::translate("Grammar", "-t after j, l, ly, n, ny, r, s, sz, z, zs");
    case RuleKind::LinkingVowel: return QCoreApplication::translate("Grammar", "Linking vowel o, e or ö");
    case RuleKind::LinkingVowelLearnt: return QCoreApplication::translate("Grammar", "Linking vowel, learnt with the word");
    case RuleKind::Lowering: return QCoreApplication::translate("Grammar", "-at or -et, learnt with the word");
    case RuleKind::StemChange: return QCoreApplication::translate("Grammar", "Stem change, learnt with the word");
    case RuleKind::Tens: return QCoreApplication::translate("Grammar", "Tens in -van and -ven");
    case RuleKind::AdjectiveInS: return QCoreApplication::translate("Grammar", "Adjectives in -s");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

} // namespace k04d::grammar
