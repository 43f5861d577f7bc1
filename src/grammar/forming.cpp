/*
 * Reads an item's phrase into its parts and forms the expected answer from them. wordOf splits off
 * the lead and, for a compound, the last member whose vowels set the harmony. formAnswer then
 * checks that the word fits the rule's kind and builds head and ending, returning an empty answer
 * when it does not. rightAnswer gives the full form for callers that want one string.
 */
#include "grammar/forming.h"

namespace k04d::grammar {

namespace {

QString linkingVowel(Harmony harmony)
{
    switch (harmony) {
    case Harmony::Back: return QStringLiteral("o");
    case Harmony::Front: return QStringLiteral("e");
    case Harmony::FrontRounded: return QStringLiteral("ö");
    }
    return {};
}

// The a or e of -at/-et: never o or ö.
QString lowVowel(Harmony harmony)
{
    return harmony == Harmony::Back ? QStringLiteral("a") : QStringLiteral("e");
}

QString placeEnding(Suffix suffix, Harmony harmony, bool afterVowel)
{
    const bool back = harmony == Harmony::Back;
    switch (suffix) {
    case Suffix::Into: return back ? QStringLiteral("ba") : QStringLiteral("be");
    case Suffix::Onto: return back ? QStringLiteral("ra") : QStringLiteral("re");
    case Suffix::In: return back ? QStringLiteral("ban") : QStringLiteral("ben");
    // On after a vowel is a bare n; otherwise the linking vowel comes first, giving on, en or ön.
    case Suffix::On: return afterVowel ? QStringLiteral("n") : linkingVowel(harmony) + u'n';
    case Suffix::Accusative: break;
    }
    return {};
}

bool endsInShortAOrE(const QString &word)
{
    // Only short a and e match: a word ending in á or é does not.
    return word.endsWith(u'a') || word.endsWith(u'e');
}

bool endsInVowel(const QString &word)
{
    return !word.isEmpty() && isVowel(word.back());
}

} // namespace

Word wordOf(const ItemRule &rule)
{
    Word read;
    const QString phrase = QString::fromUtf8(rule.word);
    // The lead keeps its trailing space: a Gellérthegy gives lead "a " and word Gellérthegy. With
    // no space, lastIndexOf is -1, so the lead is empty and the word is the whole phrase.
    const auto space = phrase.lastIndexOf(u' ');
    read.lead = phrase.left(space + 1);
    read.word = phrase.mid(space + 1);
    read.member = read.word;
    if (rule.facts.lastMember) {
        const QString member = QString::fromUtf8(rule.facts.lastMember);
        // Spelt as a word of its own ("Pest"), it ends the compound in lower case ("Budapest").
        if (read.word.size() > member.size() && read.word.endsWith(member, Qt::CaseInsensitive)) {
            // Budapest with last member Pest: the case-insensitive match gives member Pest and
            // first part Buda.
            read.member = member;
            read.firstPart = read.word.chopped(member.size());
        }
    }
    read.harmony = rule.facts.backWithoutBackVowel ? Harmony::Back : harmonyOfVowels(read.member);
    return read;
}

FormedAnswer formAnswer(const ItemRule &rule)
{
    const Word read = wordOf(rule);
    if (rule.facts.lastMember && !read.isCompound())
        return {};
    const QString word = read.word;
    const QString lastLetter = finalLetter(word);
    const bool vowelFinal = endsInVowel(word);
    FormedAnswer formed;
    formed.lead = read.lead;
    formed.head = word;
    const bool place = rule.suffix != Suffix::Accusative;
    // Each case first rejects a word its kind cannot apply to, so an item with a mismatched kind
    // yields the empty answer.
    switch (rule.kind) {
    case RuleKind::Harmony:
        if (!place || endsInShortAOrE(word))
            return {};
        formed.ending = placeEnding(rule.suffix, read.harmony, vowelFinal);
        break;
    case RuleKind::Lengthening:
        if (!endsInShortAOrE(word))
            return {};
        // szoba becomes head szobá; the ending is t, or the place form as after a vowel, so On
        // gives n.
        formed.head = word.chopped(1) + lengthened(word.back());
        formed.ending = place ? placeEnding(rule.suffix, read.harmony, true) : QStringLiteral("t");
        break;
    case RuleKind::AfterVowel:
        if (place || !vowelFinal || endsInShortAOrE(word))
            return {};
        formed.ending = QStringLiteral("t");
        break;
    case RuleKind::AfterConsonant:
        if (place || vowelFinal || !takesPlainT(lastLetter))
            return {};
        formed.ending = QStringLiteral("t");
        break;
    case RuleKind::LinkingVowel:
    case RuleKind::LinkingVowelLearnt:
        // LinkingVowel wants a final letter that does not take plain t, and LinkingVowelLearnt one
        // that does.
        if (place || vowelFinal || takesPlainT(lastLetter) != (rule.kind == RuleKind::LinkingVowelLearnt))
            return {};
        formed.ending = linkingVowel(read.harmony) + u't';
        break;
    case RuleKind::Lowering:
        if (place || vowelFinal)
            return {};
        formed.ending = lowVowel(read.harmony) + u't';
        break;
    case RuleKind::StemChange:
        if (place || !rule.facts.stem)
            return {};
        // The learnt stem replaces the word, after any compound first part.
        formed.head = read.firstPart + QString::fromUtf8(rule.facts.stem);
        formed.ending = lowVowel(read.harmony) + u't';
        break;
    case RuleKind::Tens:
        if (place || !(read.member.endsWith(QLatin1String("van")) || read.member.endsWith(QLatin1String("ven"))))
            return {};
        formed.ending = lowVowel(read.harmony) + u't';
        break;
    case RuleKind::AdjectiveInS:
        if (place || lastLetter != QLatin1String("s"))
            return {};
        formed.ending = lowVowel(read.harmony) + u't';
        break;
    }
    // The alternative is the unchanged word with plain t, accepted beside the formed answer.
    if (rule.facts.alsoPlainT)
        formed.alternative = read.lead + word + u't';
    return formed;
}

QString rightAnswer(const ItemRule &rule)
{
    return formAnswer(rule).full();
}

} // namespace k04d::grammar
