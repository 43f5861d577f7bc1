/*
 * Finds the first fault in a typed answer that the item's rule can explain. diagnose forms the
 * right answer once into a Context and returns Right on a match. Otherwise diagnoseWord checks in
 * turn for a missed stem change, a fault in the lead, a length mark, a wrong ending after a right
 * head, and a near misspelling. diagnoseInSentence picks the typed word nearest the right answer
 * and runs diagnose on it.
 */
#include "grammar/diagnosis.h"
#include "grammar/explanation.h"
#include "grammar/forming.h"
#include "grammar/sentences.h"

#include <QRegularExpression>
#include <optional>

namespace k04d::grammar {

namespace {

using sentence::joined;

// The forms of each place suffix by harmony: another of them is a harmony fault.
QStringList formsOf(Suffix suffix)
{
    switch (suffix) {
    case Suffix::Into: return {QStringLiteral("ba"), QStringLiteral("be")};
    case Suffix::Onto: return {QStringLiteral("ra"), QStringLiteral("re")};
    case Suffix::In: return {QStringLiteral("ban"), QStringLiteral("ben")};
    case Suffix::On: return {QStringLiteral("on"), QStringLiteral("en"), QStringLiteral("ön")};
    case Suffix::Accusative: break;
    }
    return {};
}

// A form of one of the lesson's place suffixes that is not one of the item's:
// the learner answered another question (hol? for hova?, -ba for -ra). -n only
// follows a vowel.
bool otherPlaceSuffix(Suffix suffix, const QString &head, const QString &typed)
{
    static const QStringList placeForms{"ba", "be", "ra", "re", "ban", "ben", "on", "en", "ön"};
    if (formsOf(suffix).contains(typed))
        return false;
    // A bare n is the On form after a vowel, so it counts as another suffix only when the item
    // wants a different suffix and the right head ends in a vowel.
    if (typed == QLatin1String("n"))
        return suffix != Suffix::On && !head.isEmpty() && isVowel(head.back());
    return placeForms.contains(typed);
}

// Endings a learner may put on the word, to find the word in front of them.
const QStringList &endingsTyped()
{
    // Longer endings come before their prefixes (ban before ba, at before t), so the first match
    // strips the whole ending; the empty ending last lets a bare word match.
    static const QStringList endings{"ban", "ben", "ba", "be", "ra", "re", "on", "en", "ön", "n",
                                     "at", "et", "ot", "öt", "át", "ét", "ót", "őt", "t", ""};
    return endings;
}

// Lower case, without length marks: what is left when only those differ.
QString folded(const QString &text)
{
    QString plain = text.toLower();
    for (QChar &c : plain)
        c = shortened(c);
    return plain;
}

bool takesCompoundSentence(RuleKind kind)
{
    return kind == RuleKind::LinkingVowel || kind == RuleKind::LinkingVowelLearnt || kind == RuleKind::Lowering
           || kind == RuleKind::StemChange;
}

struct Context {
    const ItemRule &rule;
    Word word;
    FormedAnswer right;
    bool place() const { return rule.suffix != Suffix::Accusative; }
    QString compound() const
    {
        return place() || takesCompoundSentence(rule.kind) ? sentence::compound(word) : QString();
    }
};

Diagnosis said(DiagnosisKind kind, const QString &text)
{
    return {kind, text};
}

// Only length marks differ between `typed` and `right`, which begin at `offset` in the right answer.
Diagnosis accentFault(const Context &context, const QString &typed, const QString &right, qsizetype offset)
{
    qsizetype at = 0;
    // The first position where the two differ is the mark the sentence names. For example, szoba
    // against szobá stops at 4; with offset 0 and a head of length 5, 0 + 4 = 5 - 1, so a
    // Lengthening item is told that its final vowel is lengthened.
    while (typed[at] == right[at])
        ++at;
    const bool lengthenedFinal = context.rule.kind == RuleKind::Lengthening && offset + at == context.right.head.size() - 1;
    return said(DiagnosisKind::AccentOnly, sentence::accent(right[at], lengthenedFinal));
}

Diagnosis harmonyFault(const Context &c)
{
    if (c.place())
        return said(DiagnosisKind::WrongHarmony,
                    joined({c.compound(), sentence::followsItsVowels(c.rule, c.word), sentence::placeHarmony(c.rule, c.word),
                            sentence::neutralVowels(c.word)}));
    return said(DiagnosisKind::WrongHarmony,
                joined({c.compound(), sentence::linkingDirection(c.rule, c.word), sentence::neutralVowels(c.word)}));
}

// The lead of "a Gellérthegy", not the "Három " in front of a gap's word.
bool isArticle(const QString &lead)
{
    const QString word = lead.trimmed().toLower();
    return word == QLatin1String("a") || word == QLatin1String("az");
}

// The question first, then the form by harmony the item's suffix takes.
Diagnosis placeSuffixFault(const Context &c)
{
    return said(DiagnosisKind::OtherPlaceSuffix,
                joined({sentence::question(c.rule, c.word), c.compound(), sentence::followsItsVowels(c.rule, c.word),
                        sentence::placeHarmony(c.rule, c.word), sentence::neutralVowels(c.word)}));
}

Diagnosis ruleFault(DiagnosisKind kind, const Context &c)
{
    return said(kind, joined({c.compound(), sentence::accusativeRule(c.rule, c.word)}));
}

// The word itself is right; what follows it is not the right ending.
std::optional<Diagnosis> endingFault(const Context &c, const QString &typed)
{
    const QString &right = c.right.ending;
    // The checks run from narrowest to broadest: length marks first, then for a place suffix a
    // harmony variant or another suffix; anything else in a place item is left to the caller's
    // rule text.
    if (differOnlyInLength(typed, right))
        return accentFault(c, typed, right, c.right.head.size());
    if (c.place()) {
        if (formsOf(c.rule.suffix).contains(typed))
            return harmonyFault(c);
        if (otherPlaceSuffix(c.rule.suffix, c.right.head, typed))
            return placeSuffixFault(c);
        return std::nullopt;
    }
    const bool linkingTyped = typed.size() == 2 && isVowel(typed[0]) && typed[1] == u't';
    // A right plain t with a vowel typed before it is pulóverot; a right vowel plus t with only t
    // typed is kabátt.
    if (right == QLatin1String("t"))
        return linkingTyped ? std::optional(ruleFault(DiagnosisKind::LinkingVowelAdded, c)) : std::nullopt;
    if (typed == QLatin1String("t"))
        return ruleFault(DiagnosisKind::LinkingVowelMissing, c);
    if (!linkingTyped)
        return std::nullopt;
    const QChar expected = right[0];
    const QChar got = shortened(typed[0]);
    // Differing backness is a harmony fault (kabátet for kabátot); an expected ö skips this test,
    // so gyümölcsot falls through to the wrong linking vowel.
    if (expected != u'ö' && isBackVowel(expected) != isBackVowel(got))
        return harmonyFault(c);
    if (c.rule.kind == RuleKind::LinkingVowel || c.rule.kind == RuleKind::LinkingVowelLearnt)
        return said(DiagnosisKind::WrongLinkingVowel, joined({c.compound(), sentence::linkingVowel(c.rule, c.word)}));
    return ruleFault(DiagnosisKind::WrongLinkingVowel, c);
}

bool nearlyTheSame(const QString &typed, const QString &right)
{
    const int distance = editDistance(folded(typed), folded(right));
    // Words of six letters or more allow two edits, shorter ones one: szaloda against szálloda
    // folds to szaloda and szalloda, one edit apart.
    return distance <= (right.size() >= 6 ? 2 : 1);
}

Diagnosis diagnoseWord(const Context &c, const QString &typed)
{
    const FormedAnswer &right = c.right;
    QString word = typed;
    bool leadRight = true;
    if (!right.lead.isEmpty()) {
        // With a lead, a typed answer that starts with it is cut after it. Otherwise only the last
        // space-separated word is kept, which is the whole text when it has no space, as in
        // Gellérthegyre for a Gellérthegyre.
        leadRight = typed.startsWith(right.lead);
        word = leadRight ? typed.mid(right.lead.size()) : typed.mid(typed.lastIndexOf(u' ') + 1);
    }
    // A typed word longer than the base word and starting with it means the stem was left
    // unchanged, as in hídat or teremet.
    if (c.rule.kind == RuleKind::StemChange && word.size() > c.word.word.size() && word.startsWith(c.word.word))
        return ruleFault(DiagnosisKind::StemChangeMissed, c);
    if (word.endsWith(right.ending)) {
        const QString head = word.chopped(right.ending.size());
        // Head and ending both right means the fault lies in the lead: a missing article when no
        // space was typed, otherwise the spelling of the item's phrase.
        if (head == right.head) {
            if (!typed.contains(u' ') && isArticle(right.lead))
                return said(DiagnosisKind::ArticleMissing, sentence::articleKept(QString::fromUtf8(c.rule.word)));
            return said(DiagnosisKind::WordMisspelled, sentence::spelling(QString::fromUtf8(c.rule.word)));
        }
        if (differOnlyInLength(head, right.head))
            return accentFault(c, head, right.head, 0);
    }
    if (word.startsWith(right.head)) {
        if (const auto fault = endingFault(c, word.mid(right.head.size())))
            return *fault;
        return said(DiagnosisKind::RuleOnly, explanation(c.rule));
    }
    // Here ending and head may both be wrong: szobaba for szobában strips ba and finds that szoba
    // differs from szobá only by a length mark.
    for (const QString &ending : endingsTyped())
        if (word.endsWith(ending) && differOnlyInLength(word.chopped(ending.size()), right.head))
            return accentFault(c, word.chopped(ending.size()), right.head, 0);
    for (const QString &ending : endingsTyped())
        if (word.endsWith(ending) && word.size() > ending.size() && nearlyTheSame(word.chopped(ending.size()), right.head))
            return said(DiagnosisKind::WordMisspelled, sentence::spelling(c.word.word));
    return said(DiagnosisKind::RuleOnly, explanation(c.rule));
}

} // namespace

Diagnosis diagnose(const ItemRule &rule, const QString &typed)
{
    const Context context{rule, wordOf(rule), formAnswer(rule)};
    const QString text = typed.normalized(QString::NormalizationForm_C).trimmed();
    if (text == context.right.full() || (!context.right.alternative.isEmpty() && text == context.right.alternative))
        return said(DiagnosisKind::Right, QString());
    // An empty right form means the rule could not form an answer for its word, so only the
    // explanation can be given.
    if (text.isEmpty() || context.right.full().isEmpty())
        return said(DiagnosisKind::RuleOnly, explanation(rule));
    return diagnoseWord(context, text);
}

Diagnosis diagnoseInSentence(const ItemRule &rule, const QString &typedSentence)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    static const QRegularExpression punctuation(QStringLiteral("^[\\p{P}]+|[\\p{P}]+$"));
    const QString right = rightAnswer(rule);
    QString nearest;
    int nearestDistance = -1;
    const QString sentence = typedSentence.normalized(QString::NormalizationForm_C);
    // Each word, stripped of leading and trailing punctuation, is compared with the right answer
    // by edit distance. The first of equally near words wins; with no word at all, the empty
    // string goes to diagnose and gets the rule only.
    for (QString word : sentence.split(space, Qt::SkipEmptyParts)) {
        word.remove(punctuation);
        if (word.isEmpty())
            continue;
        const int distance = editDistance(word, right);
        if (nearestDistance < 0 || distance < nearestDistance) {
            nearest = word;
            nearestDistance = distance;
        }
    }
    return diagnose(rule, nearest);
}

} // namespace k04d::grammar
