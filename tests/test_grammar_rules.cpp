// The rule behind every answer of the lesson: each drill item, each sentence
// of exercise 3 and each gap of exercises 4 and 5 has one, and forming the
// answer from the rule and the facts of its word gives exactly what the
// exercise's table holds. A mismatch is a fault in the rule or in the table.
// The explanations read as a teacher says them.

#include "exercises/gap_texts/gaptext.h"
#include "exercises/pictures/rules.h"
#include "forms/controlspec.h"
#include "grammar/explanation.h"
#include "grammar/forming.h"
#include "support/grammaritems.h"

#include <QRegularExpression>
#include <QtTest>
#include <algorithm>

using namespace k04d;
using namespace k04d::test;

namespace {

// The text of the control just in front of a gap: its word box, or the piece whose last word the ending joins.
QString textInFront(const GapTextContent &content, int gap)
{
    // Gap controls are named Text14(n) by gap number, e.g. gap 3 is Text14(3). The loop remembers
    // the previous control so that it can return the caption of the control in front of the gap.
    const QString name = QStringLiteral("Text14(%1)").arg(gap);
    const ControlSpec *before = nullptr;
    for (const ControlSpec &control : content.design) {
        if (name == QLatin1String(control.name))
            return before ? QString::fromUtf8(before->caption) : QString();
        before = &control;
    }
    // If no control has that name, the result is empty, so the word checks in ruleFormsEveryGap
    // fail.
    return {};
}

} // namespace

// Checks that every item has a rule, that each rule forms exactly the answer its table holds and
// describes the word shown, and that the explanations match fixed wording. It also checks that
// rules which do not fit their word form nothing.
class TestGrammarRules : public QObject
{
    Q_OBJECT

private slots:
    void everyItemHasARule_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("rules");
        for (const QString family : {"1a", "1b", "2a", "2b", "2c", "4", "5"})
            QTest::newRow(qPrintable(family)) << itemCount(family) << ruleCount(family);
        // Exercise 3 has one rule per scene, not per sentence, so its count is checked against the
        // number of scenes.
        QTest::newRow("3, by scene") << int(PictureContent::kSceneCount) << ruleCount(QStringLiteral("3"));
    }

    void everyItemHasARule()
    {
        QFETCH(int, items);
        QFETCH(int, rules);
        // Requiring at least one item keeps an empty table from passing as zero rules for zero
        // items.
        QVERIFY(items > 0);
        QCOMPARE(rules, items);
    }

    // Normal and Plus runs draw from the same tables: all of each is covered.
    void ruleFormsTheDrillAnswer_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("index");
        // Rows run only up to the smaller count. A mismatch is already reported by
        // everyItemHasARule, and the limit keeps ruleOf and tableAnswer from being called past
        // either table here.
        for (const QString family : {"1a", "1b", "2a", "2b", "2c"})
            for (int index = 0; index < std::min(itemCount(family), ruleCount(family)); ++index)
                QTest::addRow("%s %d %s", qPrintable(family), index, ruleOf(family, index).word) << family << index;
    }

    void ruleFormsTheDrillAnswer()
    {
        QFETCH(QString, family);
        QFETCH(int, index);
        const grammar::ItemRule &rule = ruleOf(family, index);
        // Both rightAnswer and explanation must succeed. A rule that does not fit its word forms
        // an empty answer, so it fails here rather than passing silently.
        QCOMPARE(grammar::rightAnswer(rule), tableAnswer(family, index));
        QVERIFY(!grammar::explanation(rule).isEmpty());
    }

    void rulesDescribeTheWordShown_data() { ruleFormsTheDrillAnswer_data(); }

    // A rule describes the word the learner is shown, not some other word.
    void rulesDescribeTheWordShown()
    {
        QFETCH(QString, family);
        QFETCH(int, index);
        // The rule's word is a UTF-8 char pointer and is compared as decoded text with the prompt
        // the learner sees.
        QCOMPARE(QString::fromUtf8(ruleOf(family, index).word), tablePrompt(family, index));
    }

    void ruleFormsThePlaceOfEverySentence_data()
    {
        QTest::addColumn<int>("item");
        // Rows run per sentence, so every sentence of every scene is checked against its scene's
        // rule.
        for (int item = 0; item < PictureContent::kItemCount; ++item)
            QTest::addRow("%d %s", item, PictureContent::Sentences[static_cast<std::size_t>(item)]) << item;
    }

    void ruleFormsThePlaceOfEverySentence()
    {
        QFETCH(int, item);
        const auto at = static_cast<std::size_t>(item);
        const grammar::ItemRule &rule = PictureContent::placeRule(item);
        // The sentence's scene selects the place name, which must be the very word the rule
        // describes.
        QCOMPARE(QString::fromUtf8(rule.word),
                 QString::fromUtf8(PictureContent::Places[static_cast<std::size_t>(PictureContent::Items[at].scene)]));
        // The answer must stand as a whole word, at the start or after whitespace, and be followed
        // by a space or a full stop. So it will not match inside a longer word.
        const QRegularExpression place(QStringLiteral("(^|\\s)%1[ .]").arg(grammar::rightAnswer(rule)));
        QVERIFY2(place.match(QString::fromUtf8(PictureContent::Sentences[at])).hasMatch(), PictureContent::Sentences[at]);
        // Both versions of the sentence, with and without the pronoun, must contain the same place
        // form.
        QVERIFY2(place.match(QString::fromUtf8(PictureContent::SentencesWithPronoun[at])).hasMatch(),
                 PictureContent::SentencesWithPronoun[at]);
        // A place rule's explanation opens with the question it answers, Hova? or Hol?.
        QVERIFY(grammar::explanation(rule).startsWith(QLatin1String("Hova?"))
                || grammar::explanation(rule).startsWith(QLatin1String("Hol?")));
    }

    void ruleFormsEveryGap_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("gap");
        for (const QString family : {"4", "5"})
            for (int gap = 0; gap < std::min(itemCount(family), ruleCount(family)); ++gap)
                QTest::addRow("%s gap %d %s", qPrintable(family), gap, ruleOf(family, gap).word) << family << gap;
    }

    void ruleFormsEveryGap()
    {
        QFETCH(QString, family);
        QFETCH(int, gap);
        // Any family other than 4 is read from exercise 5.
        const GapTextContent &content = family == QLatin1String("4") ? exercise4Content() : exercise5Content();
        const grammar::ItemRule &rule = ruleOf(family, gap);
        const QString word = QString::fromUtf8(rule.word);
        // A gap checked as joined with its word must have exactly the rule's word in its box.
        // Otherwise, the piece in front is the word or ends with a space and the word.
        const QString inFront = textInFront(content, gap).trimmed();
        // A word box holds the whole word; a piece ends with it.
        if (content.gaps[static_cast<std::size_t>(gap)].check == GapCheck::JoinedWithWord)
            QCOMPARE(word, inFront);
        else
            QVERIFY2(inFront == word || inFront.endsWith(u' ' + word), qPrintable(inFront + QStringLiteral(" / ") + word));
        const grammar::FormedAnswer formed = grammar::formAnswer(rule);
        // The formed answer and its alternative must both equal the table's, so an accepted second
        // form cannot drift from the rule.
        QCOMPARE(formed.full(), tableAnswer(family, gap));
        QCOMPARE(formed.alternative, tableAlternative(family, gap));
        QVERIFY(!grammar::explanation(rule).isEmpty());
    }

    // What a learner reads: the rule, the part of the word it concerns, short sentences.
    void explanationsAsATeacherSaysThem_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        // Each expected text is compared in full, so any change in wording or punctuation must be
        // made here too.
        QTest::newRow("back vowels, lengthening") << "1a" << 2 << "szoba has the back vowels o and a: it takes the back form of the suffix. The final a becomes á before the suffix.";
        QTest::newRow("back vowel beside i") << "1a" << 0 << "mozi has the back vowel o: it takes the back form of the suffix. The i in the word does not change that.";
        QTest::newRow("-um, like any word") << "1a" << 14 << "múzeum has the back vowels ú and u: it takes the back form of the suffix. The e in the word does not change that.";
        QTest::newRow("foreign name") << "1a" << 6 << "London is a foreign name, but it follows its vowels like any word. London has the back vowel o: it takes the back form of the suffix.";
        QTest::newRow("only front vowels, last one rounded") << "1a" << 18 << "rendelő has no back vowel: it takes the front form of the suffix.";
        QTest::newRow("compound of names") << "1b" << 10 << "Budapest is a compound: its last part, Pest, decides. Pest has no back vowel: it takes the front form of the suffix.";
        QTest::newRow("learnt back form") << "1b" << 4 << "híd takes the back form of the suffix, though it has no back vowel: learn it with the word.";
        QTest::newRow("-t after a vowel") << "2a" << 13 << "taxi ends in a vowel: -t follows it directly.";
        QTest::newRow("-t after r") << "2a" << 3 << "pulóver ends in r: after j, l, ly, n, ny, r, s, sz, z and zs, most words, above all longer ones, take -t directly; many short words do not (vajat, nyarat).";
        QTest::newRow("linking vowel ö") << "2a" << 60 << "gyümölcs ends in cs: after it, -t needs a linking vowel. The last vowel of gyümölcs is ö: the linking vowel is ö.";
        QTest::newRow("linking vowel after j") << "2a" << 8 << "tej ends in j, yet it takes a linking vowel before -t: learn it with the word. tej has no back vowel, and its last vowel is e: the linking vowel is e.";
        QTest::newRow("lowering after z") << "2a" << 11 << "ház ends in z, yet it takes -at: learn it with the word.";
        QTest::newRow("lowering, rounded") << "2a" << 66 << "könyv takes -et, not -öt: learn it with the word.";
        QTest::newRow("stem change in a compound") << "2a" << 33 << "étterem is a compound: its last part, terem, decides. terem drops the e of its last syllable and takes -et: learn this form with the word.";
        QTest::newRow("shortened stem") << "2a" << 17 << "híd shortens its í to i before -t and takes -at: learn this form with the word.";
        QTest::newRow("tens") << "2b" << 7 << "nyolcvan ends in -van: tens like this take -at, though they end in n.";
        QTest::newRow("numeral compound") << "2b" << 23 << "tizenöt is a compound: its last part, öt, decides. öt ends in t: after it, -t needs a linking vowel. The last vowel of öt is ö: the linking vowel is ö.";
        QTest::newRow("adjective in -s") << "2c" << 3 << "piros is an adjective in -s with back vowels: it takes -at.";
        QTest::newRow("picture, chosen suffix") << "3" << 3 << "Hova? (where to?) – posta usually takes -ra/-re, not -ba/-be, and -n for hol?: learn it with the word. posta has the back vowels o and a: it takes the back form of the suffix. The final a becomes á before the suffix.";
        QTest::newRow("picture, -on/-en/-ön") << "3" << 4 << "Hol? (where?) – on something: -on, -en or -ön (after a vowel: -n). tér has no back vowel, and its last vowel is é: it takes -en.";
        // This is the one case in these rows where both endings are right. The formed answer
        // therefore carries an alternative, which ruleFormsEveryGap compares with the table.
        QTest::newRow("number in -s, both forms") << "4" << 4 << "negyvenkettes is an adjective in -s without back vowels: it takes -et. As a noun, a word in -s made from a number takes -t alone (ötöst kapott: he got a five); standing for a noun, as here, it may take either ending, so both forms are right.";
        QTest::newRow("picture, into something") << "3" << 0 << "Hova? (where to?) – into something: -ba or -be. bank has the back vowel a: it takes the back form of the suffix.";
        QTest::newRow("picture, inside something") << "3" << 2 << "Hol? (where?) – inside something: -ban or -ben. könyvtár is a compound: its last part, tár, decides. tár has the back vowel á: it takes the back form of the suffix.";
        QTest::newRow("-on after a capital") << "5" << 9 << "Hat has the back vowel a: it takes -on.";
    }

    void explanationsAsATeacherSaysThem()
    {
        QFETCH(QString, family);
        QFETCH(int, index);
        QFETCH(QString, expected);
        QCOMPARE(grammar::explanation(ruleOf(family, index)), expected);
    }

    // Words beyond the lesson's tables, for the turns of the rules the tables do not reach.
    void explanationsOfOtherWords_data()
    {
        using namespace grammar;
        // The suffix is stored as an int, as no metatype is declared for the enum here, and is
        // cast back in the test.
        QTest::addColumn<int>("suffix");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expected");
        QTest::newRow("back vowel, last vowel ő") << int(Suffix::Into) << "sofőr" << "The last vowel of sofőr is ő: it takes the front form of the suffix.";
        QTest::newRow("back vowel, last vowel ü") << int(Suffix::In) << "parfüm" << "The last vowel of parfüm is ü: it takes the front form of the suffix.";
        QTest::newRow("-ön after front vowels only") << int(Suffix::On) << "föld" << "The last vowel of föld is ö: it takes -ön.";
    }

    void explanationsOfOtherWords()
    {
        QFETCH(int, suffix);
        QFETCH(QString, word);
        QFETCH(QString, expected);
        // The rule keeps a char pointer to the word, so the UTF-8 bytes are held in this local for
        // as long as the rule is used.
        const QByteArray utf8 = word.toUtf8();
        // The words here are outside the tables, so the rule is built directly with the Harmony
        // kind, with no compound part.
        const grammar::ItemRule rule{static_cast<grammar::Suffix>(suffix), grammar::RuleKind::Harmony, utf8.constData()};
        QCOMPARE(grammar::explanation(rule), expected);
    }

    // A rule that does not fit its word forms nothing, so the table test above cannot pass by accident.
    void unfitRulesFormNothing_data()
    {
        using namespace grammar;
        QTest::addColumn<int>("suffix");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("word");
        // Each row pairs a rule with a word that lacks what the rule needs, e.g. Lengthening with
        // bank, which has no final a or e to lengthen.
        QTest::newRow("lengthening without a or e") << int(Suffix::Into) << int(RuleKind::Lengthening) << "bank";
        QTest::newRow("harmony where a lengthens") << int(Suffix::Into) << int(RuleKind::Harmony) << "szoba";
        QTest::newRow("-t alone after k") << int(Suffix::Accusative) << int(RuleKind::AfterConsonant) << "kabát";
        QTest::newRow("linking vowel after r") << int(Suffix::Accusative) << int(RuleKind::LinkingVowel) << "pulóver";
        QTest::newRow("after a vowel, no vowel") << int(Suffix::Accusative) << int(RuleKind::AfterVowel) << "ház";
        QTest::newRow("tens without -van/-ven") << int(Suffix::Accusative) << int(RuleKind::Tens) << "nyolc";
        QTest::newRow("adjective without -s") << int(Suffix::Accusative) << int(RuleKind::AdjectiveInS) << "rossz";
        QTest::newRow("stem change without a stem") << int(Suffix::Accusative) << int(RuleKind::StemChange) << "tér";
        // Lowering is an accusative rule, so combined with a place suffix it must form nothing.
        QTest::newRow("place suffix by an accusative rule") << int(Suffix::Onto) << int(RuleKind::Lowering) << "fal";
    }

    void unfitRulesFormNothing()
    {
        QFETCH(int, suffix);
        QFETCH(int, kind);
        QFETCH(QString, word);
        const QByteArray utf8 = word.toUtf8();
        const grammar::ItemRule rule{static_cast<grammar::Suffix>(suffix), static_cast<grammar::RuleKind>(kind), utf8.constData()};
        // An empty answer means the rule declined to form anything. A rule that still produced
        // some form could match a wrong table entry by chance.
        QCOMPARE(grammar::rightAnswer(rule), QString());
    }

    void compoundMustEndInItsLastPart()
    {
        // The named last part must be where the word ends. Budapest does not end in Buda, so
        // nothing may be formed.
        const grammar::ItemRule rule{grammar::Suffix::Onto, grammar::RuleKind::Harmony, "Budapest", {.lastMember = "Buda"}};
        QCOMPARE(grammar::rightAnswer(rule), QString());
    }
};

QTEST_GUILESS_MAIN(TestGrammarRules)
#include "test_grammar_rules.moc"
