/*
 * Builds the translated sentences that explain an item's rule from the item's ItemRule and its
 * read Word, each one whole in the "Grammar" context. Most of them reason on `member`, the part
 * that decides (a compound's last part), and name `word` where the whole text is meant. Their
 * vowel facts come from the letter functions: harmony as stored in Word, back and neutral vowel
 * lists, last vowel and final letter. Sentences that do not fit the word or rule come back empty,
 * and joined() drops those when putting them together.
 */
#include "grammar/sentences.h"

#include <QCoreApplication>

namespace k04d::grammar::sentence {

namespace {

// "o", "o and a", "a, o and u": the list in the learner's language.
QString listOf(const QStringList &items)
{
    // No items give an empty text and one item gives itself. Three items give "a, o and u": all
    // but the last are joined with commas, and the translated "%1 and %2" adds the last, so a
    // language can reorder the two parts.
    if (items.size() < 2)
        return items.join(QString());
    return QCoreApplication::translate("Grammar", "%1 and %2")
        .arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.back());
}

QString lastVowelOf(const Word &word)
{
    return QString(lastVowel(word.member));
}

// The -at or -et a word takes, and the -ot or -öt the learner might expect instead.
QString lowEnding(const Word &word)
{
    // FrontRounded also gives -et, because -öt is no lowered ending.
    return word.harmony == Harmony::Back ? QStringLiteral("-at") : QStringLiteral("-et");
}

QString loweringSentence(const Word &word)
{
    const QString lastLetter = finalLetter(word.member);
    // A final consonant after which -t would usually stand alone is the surprise to name: "toll"
    // ends in "l", yet it takes -at.
    if (takesPlainT(lastLetter))
        return QCoreApplication::translate("Grammar", "%1 ends in %2, yet it takes %3: learn it with the word.")
            .arg(word.member, lastLetter, lowEnding(word));
    // Otherwise the contrast is with the linking vowel the learner would expect. That is -ot for a
    // back word and -öt for "föld", which takes -et. A Front word has no such contrast, since its
    // linking vowel is e anyway.
    switch (word.harmony) {
    case Harmony::Back:
        return QCoreApplication::translate("Grammar", "%1 takes %2, not %3: learn it with the word.")
            .arg(word.member, QStringLiteral("-at"), QStringLiteral("-ot"));
    case Harmony::FrontRounded:
        return QCoreApplication::translate("Grammar", "%1 takes %2, not %3: learn it with the word.")
            .arg(word.member, QStringLiteral("-et"), QStringLiteral("-öt"));
    case Harmony::Front: break;
    }
    return QCoreApplication::translate("Grammar", "%1 takes %2: learn it with the word.").arg(word.member, lowEnding(word));
}

QString stemChangeSentence(const ItemRule &rule, const Word &word)
{
    const QString stem = QString::fromUtf8(rule.facts.stem);
    const QString &member = word.member;
    qsizetype at = 0;
    // `at` becomes the length of the common beginning of the stem and the decisive part, so it
    // points at their first difference.
    while (at < stem.size() && at < member.size() && stem[at] == member[at])
        ++at;
    // Same length and the differing letter is the short form of the word's letter: "híd" and "hid"
    // differ at 1, and í shortens to i. Only this first difference is checked.
    if (stem.size() == member.size() && at < stem.size() && shortened(member[at]) == stem[at])
        return QCoreApplication::translate("Grammar", "%1 shortens its %2 to %3 before -t and takes %4: learn this form with the word.")
            .arg(member, QString(member[at]), QString(stem[at]), lowEnding(word));
    // The stem is one letter shorter and lacks only a vowel. For "három" and "hárm", `at` is 3,
    // the o is dropped and "m" follows on both sides. The same holds for "étterem" and "étterm",
    // whose e at 5 is dropped.
    if (stem.size() + 1 == member.size() && at < member.size() && isVowel(member[at])
        && member.mid(at + 1) == stem.mid(at))
        return QCoreApplication::translate("Grammar",
                                           "%1 drops the %2 of its last syllable and takes %3: learn this form with the word.")
            .arg(member, QString(member[at]), lowEnding(word));
    // Any other change (a longer or different stem) gets the general sentence.
    return QCoreApplication::translate("Grammar", "%1 changes its stem and takes %2: learn this form with the word.")
        .arg(member, lowEnding(word));
}

} // namespace

QString suffixChosen(Suffix suffix)
{
    // The accusative is not chosen by a question, so it gives an empty sentence.
    switch (suffix) {
    case Suffix::Into: return QCoreApplication::translate("Grammar", "Hova? (where to?) – into something: -ba or -be.");
    case Suffix::Onto: return QCoreApplication::translate("Grammar", "Hova? (where to?) – onto something: -ra or -re.");
    case Suffix::In: return QCoreApplication::translate("Grammar", "Hol? (where?) – inside something: -ban or -ben.");
    case Suffix::On: return QCoreApplication::translate("Grammar", "Hol? (where?) – on something: -on, -en or -ön (after a vowel: -n).");
    case Suffix::Accusative: break;
    }
    return {};
}

QString surfacePlace(const Word &word)
{
    // Names the whole word, not its deciding part.
    return QCoreApplication::translate(
               "Grammar", "Hova? (where to?) – %1 usually takes -ra/-re, not -ba/-be, and -n for hol?: learn it with the word.")
        .arg(word.word);
}

QString question(const ItemRule &rule, const Word &word)
{
    // For a surface place this sentence stands instead of the suffix's own question, not beside
    // it.
    return rule.facts.surfacePlace ? surfacePlace(word) : suffixChosen(rule.suffix);
}

QString compound(const Word &word)
{
    if (!word.isCompound())
        return {};
    return QCoreApplication::translate("Grammar", "%1 is a compound: its last part, %2, decides.").arg(word.word, word.member);
}

QString followsItsVowels(const ItemRule &rule, const Word &word)
{
    if (rule.facts.foreignName)
        return QCoreApplication::translate("Grammar", "%1 is a foreign name, but it follows its vowels like any word.")
            .arg(word.word);
    return {};
}

QString placeHarmony(const ItemRule &rule, const Word &word)
{
    // This fact comes first and stands for the whole harmony sentence, because the vowel reasoning
    // below would give the front form.
    if (rule.facts.backWithoutBackVowel)
        return QCoreApplication::translate("Grammar",
                                           "%1 takes the back form of the suffix, though it has no back vowel: learn it with the word.")
            .arg(word.member);
    const QStringList back = backVowelsOf(word.member);
    // -on/-en/-ön has three forms, so its sentences name the exact ending. The other place
    // suffixes have two forms and are called back or front.
    const bool three = rule.suffix == Suffix::On;
    switch (word.harmony) {
    case Harmony::Back:
        // The singular and plural vowel sentences are separate whole strings, chosen by how many
        // distinct back vowels the word has, so each translation stays whole.
        if (three)
            return (back.size() == 1 ? QCoreApplication::translate("Grammar", "%1 has the back vowel %2: it takes -on.")
                                     : QCoreApplication::translate("Grammar", "%1 has the back vowels %2: it takes -on."))
                .arg(word.member, listOf(back));
        return (back.size() == 1
                    ? QCoreApplication::translate("Grammar", "%1 has the back vowel %2: it takes the back form of the suffix.")
                    : QCoreApplication::translate("Grammar", "%1 has the back vowels %2: it takes the back form of the suffix."))
            .arg(word.member, listOf(back));
    case Harmony::Front:
        if (three)
            return QCoreApplication::translate("Grammar", "%1 has no back vowel, and its last vowel is %2: it takes -en.")
                .arg(word.member, lastVowelOf(word));
        return QCoreApplication::translate("Grammar", "%1 has no back vowel: it takes the front form of the suffix.")
            .arg(word.member);
    case Harmony::FrontRounded:
        if (three)
            return QCoreApplication::translate("Grammar", "The last vowel of %1 is %2: it takes -ön.")
                .arg(word.member, lastVowelOf(word));
        // Between two forms, the last vowel only decides in a word that also has a back vowel (sofőrbe).
        if (back.isEmpty())
            return QCoreApplication::translate("Grammar", "%1 has no back vowel: it takes the front form of the suffix.")
                .arg(word.member);
        return QCoreApplication::translate("Grammar", "The last vowel of %1 is %2: it takes the front form of the suffix.")
            .arg(word.member, lastVowelOf(word));
    }
    return {};
}

QString neutralVowels(const Word &word)
{
    const QStringList neutral = neutralVowelsOf(word.member);
    // Said only of a back word that really has a back vowel: a word set back without one, such as
    // híd, has nothing for its i or e to be beside. For "mozi" this gives "The i in the word does
    // not change that."
    if (word.harmony != Harmony::Back || neutral.isEmpty() || backVowelsOf(word.member).isEmpty())
        return {};
    return (neutral.size() == 1 ? QCoreApplication::translate("Grammar", "The %1 in the word does not change that.")
                                : QCoreApplication::translate("Grammar", "The %1 in the word do not change that."))
        .arg(listOf(neutral));
}

QString lengthening(const Word &word)
{
    // The rule's word must not be empty. Its last letter is taken from the whole text, which is
    // where the ending joins: "szoba" gives "a becomes á".
    const QChar lastLetter = word.word.back();
    return QCoreApplication::translate("Grammar", "The final %1 becomes %2 before the suffix.")
        .arg(QString(lastLetter), QString(grammar::lengthened(lastLetter)));
}

QString linkingVowel(const ItemRule &rule, const Word &word)
{
    if (rule.facts.backWithoutBackVowel)
        return QCoreApplication::translate("Grammar",
                                           "%1 takes the back form of the suffix, though it has no back vowel: learn it with the word.")
            .arg(word.member);
    const QStringList back = backVowelsOf(word.member);
    switch (word.harmony) {
    case Harmony::Back:
        return (back.size() == 1 ? QCoreApplication::translate("Grammar", "%1 has the back vowel %2: the linking vowel is o.")
                                 : QCoreApplication::translate("Grammar", "%1 has the back vowels %2: the linking vowel is o."))
            .arg(word.member, listOf(back));
    case Harmony::Front:
        return QCoreApplication::translate("Grammar", "%1 has no back vowel, and its last vowel is %2: the linking vowel is e.")
            .arg(word.member, lastVowelOf(word));
    case Harmony::FrontRounded:
        return QCoreApplication::translate("Grammar", "The last vowel of %1 is %2: the linking vowel is ö.")
            .arg(word.member, lastVowelOf(word));
    }
    return {};
}

QString linkingDirection(const ItemRule &rule, const Word &word)
{
    if (rule.facts.backWithoutBackVowel)
        return linkingVowel(rule, word);
    const QStringList back = backVowelsOf(word.member);
    // Front and FrontRounded share the front sentence, because this sentence gives only the
    // direction and never the vowel.
    if (word.harmony == Harmony::Back)
        return (back.size() == 1
                    ? QCoreApplication::translate("Grammar", "%1 has the back vowel %2: the linking vowel must be a back vowel too.")
                    : QCoreApplication::translate("Grammar", "%1 has the back vowels %2: the linking vowel must be a back vowel too."))
            .arg(word.member, listOf(back));
    return QCoreApplication::translate("Grammar", "%1 has no back vowel: the linking vowel must be a front vowel too.")
        .arg(word.member);
}

QString accusativeRule(const ItemRule &rule, const Word &word)
{
    switch (rule.kind) {
    // Both kinds add -t straight after a vowel. The lengthening itself has its own sentence in
    // lengthening().
    case RuleKind::AfterVowel:
    case RuleKind::Lengthening:
        return QCoreApplication::translate("Grammar", "%1 ends in a vowel: -t follows it directly.").arg(word.word);
    case RuleKind::AfterConsonant:
        // Names the whole word and its final letter, read with digraphs as one letter: "pulóver"
        // ends in "r".
        return QCoreApplication::translate(
                   "Grammar", "%1 ends in %2: after j, l, ly, n, ny, r, s, sz, z and zs, most words, above all longer ones, "
                               "take -t directly; many short words do not (vajat, nyarat).")
            .arg(word.word, finalLetter(word.word));
    case RuleKind::LinkingVowel:
        return QCoreApplication::translate("Grammar", "%1 ends in %2: after it, -t needs a linking vowel.")
            .arg(word.member, finalLetter(word.member));
    case RuleKind::LinkingVowelLearnt:
        return QCoreApplication::translate("Grammar", "%1 ends in %2, yet it takes a linking vowel before -t: learn it with the word.")
            .arg(word.member, finalLetter(word.member));
    case RuleKind::Lowering: return loweringSentence(word);
    case RuleKind::StemChange: return stemChangeSentence(rule, word);
    case RuleKind::Tens:
        // The tens ending is read from the deciding part: "negyven" gives -ven and -et, "nyolcvan"
        // gives -van and -at.
        return QCoreApplication::translate("Grammar", "%1 ends in %2: tens like this take %3, though they end in n.")
            .arg(word.member, word.member.endsWith(QLatin1String("van")) ? QStringLiteral("-van") : QStringLiteral("-ven"),
                 lowEnding(word));
    case RuleKind::AdjectiveInS:
        return word.harmony == Harmony::Back
                   ? QCoreApplication::translate("Grammar", "%1 is an adjective in -s with back vowels: it takes -at.").arg(word.word)
                   : QCoreApplication::translate("Grammar", "%1 is an adjective in -s without back vowels: it takes -et.").arg(word.word);
    // Harmony is a place-suffix kind and has no accusative sentence.
    case RuleKind::Harmony: break;
    }
    return {};
}

QString alsoPlainT()
{
    return QCoreApplication::translate("Grammar", "As a noun, a word in -s made from a number takes -t alone (ötöst kapott: he got a five); "
                                       "standing for a noun, as here, it may take either ending, so both forms are right.");
}

QString accent(QChar right, bool lengthenedFinal)
{
    // `right` is the long letter of the right answer, so its short pair is the final the word was
    // written with: á and a.
    if (lengthenedFinal)
        return QCoreApplication::translate("Grammar", "Pay attention to the long %1: a final %2 becomes %1 before the suffix.")
            .arg(QString(right), QString(shortened(right)));
    // Without lengthening, the right letter's own length decides whether "long" or "short" is
    // said.
    if (isLongVowel(right))
        return QCoreApplication::translate("Grammar", "Pay attention to the long %1.").arg(QString(right));
    return QCoreApplication::translate("Grammar", "Pay attention to the short %1.").arg(QString(right));
}

QString joined(const QStringList &sentences)
{
    QStringList present;
    // Empty sentences are dropped so that no double or leading space appears between the others.
    for (const QString &one : sentences)
        if (!one.isEmpty())
            present.append(one);
    return present.join(u' ');
}

QString articleKept(const QString &prompt)
{
    return QCoreApplication::translate("Grammar", "Keep the article: %1.").arg(prompt);
}

QString spelling(const QString &word)
{
    return QCoreApplication::translate("Grammar", "Check the spelling of %1.").arg(word);
}

} // namespace k04d::grammar::sentence
