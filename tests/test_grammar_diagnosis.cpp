// What a wrong answer gets wrong, in the words of the item's rule: the first
// fault the rule explains (a length mark, the harmony, the linking vowel, the
// stem, the word's own spelling), else the rule itself. Never the whole answer,
// in any of the program's languages.

#include "grammar/explanation.h"
#include "grammar/forming.h"
#include "shell/language.h"
#include "support/grammaritems.h"

#include <QSet>
#include <QtTest>

using namespace k04d;
using namespace k04d::test;
using grammar::DiagnosisKind;

// The enum must be registered as a metatype before QTest::addColumn<DiagnosisKind> and QFETCH can
// carry it in a data row; without the declaration those templates do not compile.
Q_DECLARE_METATYPE(k04d::grammar::DiagnosisKind)

namespace {

// Callers pass the word box last so it can default to empty, but it is streamed fourth, so the
// order here must match the column order in diagnoses_data: family, index, typed, wordBox, kind,
// says.
void row(const char *name, const char *family, int index, const char *typed, DiagnosisKind kind, const char *says,
         const char *wordBox = "")
{
    // The literals hold accented letters such as á, ő and ű, so they are read as UTF-8; read any
    // other way they would turn into different characters and no row would match its item.
    QTest::newRow(name) << QString::fromUtf8(family) << index << QString::fromUtf8(typed) << QString::fromUtf8(wordBox)
                        << kind << QString::fromUtf8(says);
}

// Swaps a vowel between its short and long spelling by its position in the two strings below, e.g.
// o (position 3 in shorts) becomes ó (position 3 in longs), and é becomes e. Any other character
// comes back unchanged.
QChar lengthToggled(QChar c)
{
    // The two strings must stay aligned letter by letter, as ö↔ő and ü↔ű are; a missing or extra
    // letter in either would pair each following vowel with the wrong partner.
    static const QString shorts = QStringLiteral("aeiouöü");
    static const QString longs = QStringLiteral("áéíóúőű");
    if (const auto at = shorts.indexOf(c); at >= 0)
        return longs[at];
    if (const auto at = longs.indexOf(c); at >= 0)
        return shorts[at];
    return c;
}

// Wrong answers a learner might type for an item: every ending on its word and
// on its right stem, each letter with or without its length mark, each letter
// dropped or doubled, the answer in capitals, nothing at all.
QStringList wrongTypings(const grammar::ItemRule &rule)
{
    // Endings are added both after right.head and after the dictionary word. For an item whose
    // stem changes, this yields wrong typings on the changed stem and on the unchanged word, which
    // the StemChangeMissed rows depend on.
    const grammar::FormedAnswer right = grammar::formAnswer(rule);
    const grammar::Word word = grammar::wordOf(rule);
    const QString full = right.full();
    // Fixed seeds: nothing typed, a single stray letter, the right answer in capitals, and the
    // word with its lead but no ending.
    QStringList typings{QString(), QStringLiteral("x"), full.toUpper(), right.lead + word.word};
    // These endings cover the into, onto, in and on place suffixes with both harmony forms, -n
    // alone, and the accusative with each linking vowel, long ones included. Each ending is one
    // wrong typing unless it happens to form the right answer, which is removed below.
    for (const char *ending : {"ban", "ben", "ba", "be", "ra", "re", "on", "en", "ön", "n", "at", "et", "ot", "öt", "át",
                               "ét", "ót", "őt", "t"})
        typings << right.lead + right.head + QString::fromUtf8(ending) << right.lead + word.word + QString::fromUtf8(ending);
    // Each position gives three variants: the letter removed, the letter doubled, and its length
    // toggled. A four-letter answer thus adds twelve typings before duplicates go.
    for (qsizetype i = 0; i < full.size(); ++i) {
        typings << QString(full).remove(i, 1) << QString(full).insert(i, full[i]);
        QString toggled = full;
        // On a consonant, lengthToggled returns the same letter, so this copy equals the right
        // answer and is dropped by removeAll below.
        toggled[i] = lengthToggled(full[i]);
        typings << toggled;
    }
    // A typing equal to the right answer or to its accepted alternative is not wrong. Left in, it
    // would be diagnosed Right and recorded as "Right for …", which fails
    // noDiagnosisGivesTheAnswerAway. removeDuplicates collapses cases such as doubling either
    // letter of a double consonant, which gives the same string twice.
    typings.removeAll(full);
    typings.removeAll(right.alternative);
    typings.removeDuplicates();
    return typings;
}

// The answer field holds the string the text may not contain, in any case. For a sentence item,
// this is only the place word.
struct Said {
    QString answer; // what the text must not contain
    QString text;
};

// Every wrong typing of every item, diagnosed in the language on screen; a
// sentence of exercise 3 gets its place word replaced.
QList<Said> everyDiagnosis()
{
    // Entries are appended in a fixed order: family, item, explanation, then wrong typings. That
    // way the i-th entry in one language matches the i-th in English, which the translation check
    // relies on.
    QList<Said> said;
    for (const QString &family : ruleFamilies()) {
        for (int index = 0; index < itemCount(family); ++index) {
            const grammar::ItemRule &rule = ruleOf(family, index);
            // rightAnswer gives only the place word for a sentence of exercise 3. For every other
            // family, the answer to protect is the table's answer.
            const QString place = grammar::rightAnswer(rule);
            const bool sentence = family == QLatin1String("3");
            const QString answer = sentence ? place : tableAnswer(family, index);
            // The explanation of each item is checked as well, so the rule's own wording may not
            // reveal the answer either.
            said.append({answer, grammar::explanation(rule)});
            for (const QString &typed : wrongTypings(rule)) {
                // A sentence is diagnosed as a whole. Every occurrence of the place word in the
                // table sentence is replaced by the wrong typing, so only the place word differs
                // from the right sentence.
                const grammar::Diagnosis diagnosis =
                    sentence ? diagnosisOf(family, index, tableAnswer(family, index).replace(place, typed))
                             : grammar::diagnose(rule, typed);
                // A Right diagnosis carries no text, which the diagnoses test checks. Recording a
                // marker with the typed string instead makes any accepted wrong typing fail
                // visibly and show which typing it was.
                if (diagnosis.kind == DiagnosisKind::Right)
                    said.append({answer, QStringLiteral("Right for ") + typed});
                else
                    said.append({answer, diagnosis.text});
            }
        }
    }
    return said;
}

} // namespace

// Checks the kind and the wording of diagnoses for chosen wrong answers, and, across all items and
// languages, that no diagnosis reveals the answer and that each text and rule title is translated.
class TestGrammarDiagnosis : public QObject
{
    Q_OBJECT

private slots:
    // Each row names an item by family and index. For Right and RuleOnly rows, says stays empty
    // because those kinds are checked against an empty text or the whole explanation; other rows
    // give only a fragment that the text must contain.
    void diagnoses_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("wordBox");
        QTest::addColumn<DiagnosisKind>("kind");
        QTest::addColumn<QString>("says"); // part of the text; for RuleOnly the item's whole explanation
        using K = DiagnosisKind;
        // 1a, -ba/-be
        row("1a right", "1a", 2, "szobába", K::Right, "");
        row("1a accent, lengthening", "1a", 2, "szobaba", K::AccentOnly, "Pay attention to the long á: a final a becomes á before the suffix.");
        row("1a accent in the word", "1a", 14, "muzeumba", K::AccentOnly, "Pay attention to the long ú.");
        row("1a harmony", "1a", 2, "szobábe", K::WrongHarmony, "szoba has the back vowels o and a: it takes the back form of the suffix.");
        row("1a harmony beside i", "1a", 0, "mozibe", K::WrongHarmony, "The i in the word does not change that.");
        row("1a harmony of a compound", "1a", 12, "fürdőszobábe", K::WrongHarmony, "fürdőszoba is a compound: its last part, szoba, decides.");
        row("1a harmony, only front vowels", "1a", 18, "rendelőba", K::WrongHarmony, "rendelő has no back vowel: it takes the front form of the suffix.");
        row("1a harmony, foreign name", "1a", 6, "Londonbe", K::WrongHarmony, "London is a foreign name, but it follows its vowels like any word.");
        row("1a harmony, -um", "1a", 14, "múzeumbe", K::WrongHarmony, "múzeum has the back vowels ú and u: it takes the back form of the suffix.");
        // szobabe has two faults, the missing long á and the front suffix. The expected AccentOnly
        // shows that the length mark is reported before the harmony.
        row("1a first fault first", "1a", 2, "szobabe", K::AccentOnly, "Pay attention to the long á");
        row("1a misspelled", "1a", 1, "szalodába", K::WordMisspelled, "Check the spelling of szálloda.");
        row("1a small capital", "1a", 6, "londonba", K::WordMisspelled, "Check the spelling of London.");
        row("1a hol? for hova?", "1a", 11, "liftben", K::OtherPlaceSuffix, "Hova? (where to?) – into something: -ba or -be. lift has no back vowel: it takes the front form of the suffix.");
        // liftban has both the hol? suffix and the wrong harmony. OtherPlaceSuffix is reported,
        // and its text still states the harmony fact for lift.
        row("1a hol? and harmony wrong", "1a", 11, "liftban", K::OtherPlaceSuffix, "Hova? (where to?) – into something: -ba or -be. lift has no back vowel");
        row("1a -ra for -ba", "1a", 25, "boltra", K::OtherPlaceSuffix, "Hova? (where to?) – into something: -ba or -be. bolt has the back vowel o");
        row("1a -n after a vowel", "1a", 0, "mozin", K::OtherPlaceSuffix, "Hova? (where to?) – into something: -ba or -be.");
        // -n alone after a consonant forms no place suffix at all, so no particular fault is named
        // and the whole rule is given.
        row("1a -n after a consonant, no suffix", "1a", 11, "liftn", K::RuleOnly, "");
        row("1a another ending", "1a", 11, "liftet", K::RuleOnly, "");
        row("1a no suffix", "1a", 5, "bank", K::RuleOnly, "");
        row("1a nothing typed", "1a", 5, "", K::RuleOnly, "");
        // 1b, -ra/-re
        row("1b harmony of a compound name", "1b", 10, "Budapestra", K::WrongHarmony, "Budapest is a compound: its last part, Pest, decides. Pest has no back vowel: it takes the front form of the suffix.");
        row("1b harmony learnt", "1b", 4, "hídre", K::WrongHarmony, "híd takes the back form of the suffix, though it has no back vowel: learn it with the word.");
        row("1b harmony behind the article", "1b", 28, "a Margitszigetra", K::WrongHarmony, "its last part, sziget, decides.");
        row("1b accent, lengthening", "1b", 20, "Budara", K::AccentOnly, "Pay attention to the long á: a final a becomes á");
        row("1b accent in a name", "1b", 0, "a Gellerthegyre", K::AccentOnly, "Pay attention to the long é.");
        // The word and the suffix are right, with only the article left out, so the diagnosis is
        // ArticleMissing.
        row("1b article missing", "1b", 0, "Gellérthegyre", K::ArticleMissing, "Keep the article: a Gellérthegy.");
        // With the article missing and the harmony wrong, the harmony fault is named rather than
        // the missing article.
        row("1b article and harmony wrong", "1b", 0, "Gellérthegyra", K::WrongHarmony, "its last part, hegy, decides.");
        // A different article counts as misspelling the whole phrase, not as a missing article.
        row("1b another article", "1b", 28, "az Margitszigetre", K::WordMisspelled, "Check the spelling of a Margitsziget.");
        row("1b -ba for -ra", "1b", 2, "postába", K::OtherPlaceSuffix, "Hova? (where to?) – onto something: -ra or -re. posta has the back vowels o and a: it takes the back form of the suffix.");
        row("1b hol? for hova?", "1b", 11, "téren", K::OtherPlaceSuffix, "Hova? (where to?) – onto something: -ra or -re. tér has no back vowel");
        // Blanks around the typed answer are ignored.
        row("1b outer blanks", "1b", 0, " a Gellérthegyre ", K::Right, "");
        // 2a, nouns
        row("2a accent, lengthening", "2a", 0, "szoknyat", K::AccentOnly, "Pay attention to the long á: a final a becomes á before the suffix.");
        row("2a accent in the ending", "2a", 1, "kabátót", K::AccentOnly, "Pay attention to the short o.");
        row("2a accent in the word", "2a", 1, "kabatot", K::AccentOnly, "Pay attention to the long á.");
        row("2a harmony", "2a", 1, "kabátet", K::WrongHarmony, "kabát has the back vowels a and á: the linking vowel must be a back vowel too.");
        row("2a harmony, front", "2a", 6, "ingot", K::WrongHarmony, "ing has no back vowel: the linking vowel must be a front vowel too.");
        row("2a harmony beside í and é", "2a", 47, "borítéket", K::WrongHarmony, "boríték has the back vowel o: the linking vowel must be a back vowel too. The í and é in the word do not change that.");
        row("2a linking vowel missing", "2a", 1, "kabátt", K::LinkingVowelMissing, "kabát ends in t: after it, -t needs a linking vowel.");
        row("2a linking vowel missing after j", "2a", 8, "tejt", K::LinkingVowelMissing, "tej ends in j, yet it takes a linking vowel before -t: learn it with the word.");
        row("2a linking vowel missing, -at", "2a", 12, "tollt", K::LinkingVowelMissing, "toll ends in l, yet it takes -at: learn it with the word.");
        row("2a linking vowel added after r", "2a", 3, "pulóverot", K::LinkingVowelAdded, "pulóver ends in r: after j, l, ly, n, ny, r, s, sz, z and zs, most words, above all longer ones, take -t directly; many short words do not (vajat, nyarat).");
        row("2a linking vowel added after a vowel", "2a", 13, "taxiot", K::LinkingVowelAdded, "taxi ends in a vowel: -t follows it directly.");
        row("2a -ot for -at", "2a", 11, "házot", K::WrongLinkingVowel, "ház ends in z, yet it takes -at: learn it with the word.");
        row("2a o for ö", "2a", 60, "gyümölcsot", K::WrongLinkingVowel, "The last vowel of gyümölcs is ö: the linking vowel is ö.");
        row("2a -öt for -et", "2a", 56, "földöt", K::WrongLinkingVowel, "föld takes -et, not -öt: learn it with the word.");
        row("2a -ot for -at in a compound", "2a", 67, "könyvtárot", K::WrongLinkingVowel, "könyvtár is a compound: its last part, tár, decides. tár ends in r, yet it takes -at");
        row("2a long vowel kept", "2a", 17, "hídat", K::StemChangeMissed, "híd shortens its í to i before -t and takes -at: learn this form with the word.");
        row("2a long é kept", "2a", 28, "névet", K::StemChangeMissed, "név shortens its é to e before -t and takes -et");
        row("2a vowel not dropped", "2a", 74, "teremet", K::StemChangeMissed, "terem drops the e of its last syllable and takes -et: learn this form with the word.");
        row("2a stem of a compound", "2a", 43, "repülőtéret", K::StemChangeMissed, "repülőtér is a compound: its last part, tér, decides.");
        // The stem is shortened correctly but the linking vowel is wrong. WrongLinkingVowel is
        // reported, and its text still includes the shortening part of the rule.
        row("2a stem right, vowel not", "2a", 17, "hidot", K::WrongLinkingVowel, "híd shortens its í to i before -t and takes -at");
        row("2a misspelled", "2a", 60, "gyumolcsöt", K::WordMisspelled, "Check the spelling of gyümölcs.");
        row("2a no ending", "2a", 1, "kabát", K::RuleOnly, "");
        // 2b, numerals
        row("2b vowel not dropped", "2b", 16, "háromat", K::StemChangeMissed, "három drops the o of its last syllable and takes -at");
        row("2b stem of a compound", "2b", 25, "huszonhétet", K::StemChangeMissed, "huszonhét is a compound: its last part, hét, decides. hét shortens its é to e");
        row("2b long í kept", "2b", 19, "tízet", K::StemChangeMissed, "tíz shortens its í to i before -t and takes -et");
        row("2b -at for -ot", "2b", 2, "hatat", K::WrongLinkingVowel, "hat has the back vowel a: the linking vowel is o.");
        row("2b e for ö in a compound", "2b", 23, "tizenötet", K::WrongLinkingVowel, "tizenöt is a compound: its last part, öt, decides. The last vowel of öt is ö: the linking vowel is ö.");
        row("2b -ot for -at", "2b", 18, "nyolcot", K::WrongLinkingVowel, "nyolc takes -at, not -ot: learn it with the word.");
        row("2b tens, -ot", "2b", 7, "nyolcvanot", K::WrongLinkingVowel, "nyolcvan ends in -van: tens like this take -at");
        // In the expected text, n is named as the final letter, yet the tens still take a linking
        // vowel.
        row("2b tens, vowel missing", "2b", 6, "negyvent", K::LinkingVowelMissing, "negyven ends in -ven: tens like this take -et, though they end in n.");
        row("2b harmony of a compound", "2b", 26, "harminckilencot", K::WrongHarmony, "harminckilenc is a compound: its last part, kilenc, decides. kilenc has no back vowel: the linking vowel must be a front vowel too.");
        row("2b linking vowel added", "2b", 15, "kettőet", K::LinkingVowelAdded, "kettő ends in a vowel: -t follows it directly.");
        row("2b accent", "2b", 8, "szazat", K::AccentOnly, "Pay attention to the long á.");
        row("2b misspelled", "2b", 5, "kilecet", K::WordMisspelled, "Check the spelling of kilenc.");
        row("2b another ending", "2b", 0, "egyek", K::RuleOnly, "");
        // 2c, adjectives
        row("2c -s, vowel missing", "2c", 3, "pirost", K::LinkingVowelMissing, "piros is an adjective in -s with back vowels: it takes -at.");
        row("2c -s, -ot", "2c", 3, "pirosot", K::WrongLinkingVowel, "piros is an adjective in -s with back vowels: it takes -at.");
        row("2c -s, -öt", "2c", 7, "kényelmesöt", K::WrongLinkingVowel, "kényelmes is an adjective in -s without back vowels: it takes -et.");
        row("2c -öt for -et", "2c", 41, "zöldöt", K::WrongLinkingVowel, "zöld takes -et, not -öt");
        row("2c -ot for -at after j", "2c", 1, "újot", K::WrongLinkingVowel, "új ends in j, yet it takes -at");
        row("2c -at for -ot", "2c", 10, "nagyat", K::WrongLinkingVowel, "nagy has the back vowel a: the linking vowel is o.");
        row("2c linking vowel missing after r", "2c", 24, "fehért", K::LinkingVowelMissing, "fehér ends in r, yet it takes a linking vowel before -t");
        row("2c linking vowel added after r", "2c", 11, "magyarot", K::LinkingVowelAdded, "magyar ends in r: after j, l, ly, n, ny, r, s, sz, z and zs");
        row("2c linking vowel added after ó", "2c", 26, "jóot", K::LinkingVowelAdded, "jó ends in a vowel");
        row("2c harmony", "2c", 5, "kékot", K::WrongHarmony, "kék has no back vowel: the linking vowel must be a front vowel too.");
        row("2c accent, lengthening e", "2c", 25, "feketet", K::AccentOnly, "Pay attention to the long é: a final e becomes é before the suffix.");
        row("2c accent in the word", "2c", 22, "csunyát", K::AccentOnly, "Pay attention to the long ú.");
        row("2c misspelled", "2c", 20, "alacsont", K::WordMisspelled, "Check the spelling of alacsony.");
        // 3, the place word of a sentence
        row("3 harmony", "3", 0, "Kati a bankbe megy.", K::WrongHarmony, "bank has the back vowel a: it takes the back form of the suffix.");
        row("3 hol? for hova?", "3", 0, "Kati a bankban megy.", K::OtherPlaceSuffix, "Hova? (where to?) – into something: -ba or -be. bank has the back vowel a: it takes the back form of the suffix.");
        row("3 hova? for hol?", "3", 4, "Sándor a térre vár.", K::OtherPlaceSuffix, "Hol? (where?) – on something: -on, -en or -ön");
        row("3 accent", "3", 4, "Sándor a teren vár.", K::AccentOnly, "Pay attention to the long é.");
        row("3 accent, lengthening", "3", 3, "A postara sietsz.", K::AccentOnly, "a final a becomes á before the suffix.");
        row("3 -ba for -ra", "3", 3, "A postába sietsz.", K::OtherPlaceSuffix, "Hova? (where to?) – posta usually takes -ra/-re, not -ba/-be, and -n for hol?: learn it with the word. posta has the back vowels o and a");
        row("3 -ön for -en", "3", 14, "A térön várok.", K::WrongHarmony, "tér has no back vowel, and its last vowel is é: it takes -en.");
        row("3 harmony of a compound", "3", 2, "A könyvtárben olvasok.", K::WrongHarmony, "könyvtár is a compound: its last part, tár, decides.");
        row("3 misspelled", "3", 6, "A Bankba megyek.", K::WordMisspelled, "Check the spelling of bank.");
        // Only the place word is judged. A wrong verb in an otherwise right sentence still yields
        // Right.
        row("3 place right, verb wrong", "3", 7, "Az autóban ülök.", K::Right, "");
        // A sentence without a place word has no fault to name, so the whole rule is given.
        row("3 no place", "3", 11, "Anna pihen.", K::RuleOnly, "");
        // 4, gaps
        row("4 -s, -ot", "4", 0, "ot", K::WrongLinkingVowel, "piros is an adjective in -s with back vowels: it takes -at.");
        row("4 -s, vowel missing", "4", 0, "t", K::LinkingVowelMissing, "piros is an adjective in -s");
        row("4 outer blanks", "4", 0, " at ", K::Right, "");
        row("4 -öt for -et", "4", 1, "öt", K::WrongLinkingVowel, "zöld takes -et, not -öt");
        row("4 harmony", "4", 2, "ot", K::WrongHarmony, "kék has no back vowel");
        // The word-box argument stands for what the learner has in the box in front of the gap.
        // Here barna plus t joins to barnat, with the a left unlengthened.
        row("4 word box not lengthened", "4", 3, "t", K::AccentOnly, "Pay attention to the long á: a final a becomes á before the suffix.", "barna");
        // barn joined with át gives barnát, so a gap answer that includes the lengthened vowel is
        // right when the box lacks it.
        row("4 word box and gap joined", "4", 3, "át", K::Right, "", "barn");
        // For this item, -t alone is accepted beside the answer with a linking vowel.
        row("4 -t alone, right too", "4", 4, "t", K::Right, "");
        // Outer blanks are ignored in row 211, yet here a blank in front of a bare t is not
        // accepted and yields the whole rule.
        row("4 -t alone, but not with a blank", "4", 4, " t", K::RuleOnly, "");
        row("4 -s number, -ot", "4", 5, "ot", K::WrongLinkingVowel, "harminchatos is an adjective in -s with back vowels: it takes -at.");
        row("4 tens, vowel missing", "4", 6, "t", K::LinkingVowelMissing, "Negyven ends in -ven: tens like this take -et");
        row("4 tens, harmony", "4", 7, "et", K::WrongHarmony, "hatvan has the back vowel a: the linking vowel must be a back vowel too.");
        // 5, gaps
        row("5 harmony", "5", 0, "ot", K::WrongHarmony, "ing has no back vowel: the linking vowel must be a front vowel too.");
        row("5 -ben beside i", "5", 2, "ben", K::WrongHarmony, "taxi has the back vowel a: it takes the back form of the suffix. The i in the word does not change that.");
        row("5 -ban, only front vowels", "5", 7, "ban", K::WrongHarmony, "ötös has no back vowel: it takes the front form of the suffix.");
        row("5 -ban after e", "5", 6, "ban", K::WrongHarmony, "terem has no back vowel: it takes the front form of the suffix.");
        row("5 -en for -on", "5", 8, "en", K::WrongHarmony, "asztal has the back vowel a: it takes -on.");
        row("5 -ön after a capital", "5", 9, "ön", K::WrongHarmony, "Hat has the back vowel a: it takes -on.");
        row("5 word box not lengthened", "5", 4, "t", K::AccentOnly, "Pay attention to the long é: a final e becomes é before the suffix.", "Három zsemle");
        // The box keeps the full Három, so at appended to it gives the unshortened stem, reported
        // as StemChangeMissed.
        row("5 word box not shortened", "5", 5, "at", K::StemChangeMissed, "Három drops the o of its last syllable and takes -at", "Három");
        // With Hárm in the box, Hárm + at gives the shortened stem and the answer is right.
        row("5 word box shortened", "5", 5, "at", K::Right, "", "Hárm");
        row("5 linking vowel added", "5", 10, "öt", K::LinkingVowelAdded, "cipő ends in a vowel: -t follows it directly.");
        row("5 -t alone, right too", "5", 11, "t", K::Right, "");
        row("5 -s number, harmony", "5", 11, "et", K::WrongHarmony, "the linking vowel must be a back vowel too.");
        row("5 another ending", "5", 1, "en", K::RuleOnly, "");
        row("5 -en for -ben", "5", 6, "en", K::OtherPlaceSuffix, "Hol? (where?) – inside something: -ban or -ben. terem has no back vowel");
        // A box without its numeral is reported as misspelling the whole phrase the item expects.
        row("5 word box without its numeral", "5", 4, "t", K::WordMisspelled, "Check the spelling of Három zsemle.", "zsemlé");
    }

    // The extra wordBox argument passes the box text, which may be empty, to diagnosisOf. For
    // fragment checks, the failure message prints the actual text, so a changed wording is easy to
    // update here.
    void diagnoses()
    {
        QFETCH(QString, family);
        QFETCH(int, index);
        QFETCH(QString, typed);
        QFETCH(QString, wordBox);
        QFETCH(DiagnosisKind, kind);
        QFETCH(QString, says);
        const grammar::Diagnosis diagnosis = diagnosisOf(family, index, typed, wordBox);
        QCOMPARE(diagnosis.kind, kind);
        if (kind == DiagnosisKind::Right)
            QCOMPARE(diagnosis.text, QString());
        else if (kind == DiagnosisKind::RuleOnly)
            QCOMPARE(diagnosis.text, grammar::explanation(ruleOf(family, index)));
        else
            QVERIFY2(diagnosis.text.contains(says), qPrintable(diagnosis.text));
    }

    // This runs after every test row, so a language chosen by one row does not carry over into the
    // next test or row.
    void cleanup() { useLanguage(QLocale(QLocale::English)); }

    // One row per available language, English included. For English, the translation comparisons
    // below are skipped.
    void noDiagnosisGivesTheAnswerAway_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : availableLanguages())
            QTest::newRow(qPrintable(language)) << language;
    }

    // Before Solution a diagnosis names the rule and the part of the word, never the
    // whole answer; translated, every text is the language's own.
    void noDiagnosisGivesTheAnswerAway()
    {
        QFETCH(QString, language);
        // English is produced first in every row so that the chosen language can be compared text
        // by text against it.
        useLanguage(QLocale(QLocale::English));
        const QList<Said> english = everyDiagnosis();
        useLanguage(QLocale(language));
        QCOMPARE(currentLanguage(), language);
        const QList<Said> said = everyDiagnosis();
        // Equal sizes mean both runs produced the same sequence of items and typings; otherwise
        // comparing index i would pair unrelated texts.
        QCOMPARE(said.size(), english.size());
        // The lower bound guards against the generator shrinking, for example to an empty list,
        // where every loop check would pass without testing anything.
        QVERIFY(said.size() > 10000);
        for (qsizetype i = 0; i < said.size(); ++i) {
            const QString &text = said[i].text;
            // An empty text or a "Right for" marker means either a wrong typing was accepted or a
            // diagnosis came back without words.
            QVERIFY2(!text.isEmpty() && !text.startsWith(QLatin1String("Right for ")), qPrintable(said[i].answer + u' ' + text));
            // The comparison ignores case, so the answer is also caught when a sentence starts
            // with it or when it appears in capitals.
            QVERIFY2(!text.contains(said[i].answer, Qt::CaseInsensitive), qPrintable(said[i].answer + QStringLiteral(": ") + text));
            // No text may contain a percent sign, such as a QString::arg marker left unfilled.
            QVERIFY2(!text.contains(u'%'), qPrintable(text));
            // Outside English, each text must differ from the English one at the same index, so an
            // untranslated string shows up.
            if (language != QLatin1String("en"))
                QVERIFY2(text != english[i].text, qPrintable(text));
        }
    }

    // The same language rows as above.
    void ruleTitlesTranslated_data() { noDiagnosisGivesTheAnswerAway_data(); }

    void ruleTitlesTranslated()
    {
        QFETCH(QString, language);
        using grammar::RuleKind;
        // The English titles are read before any switch. This relies on cleanup having restored
        // English after the previous row.
        const RuleKind kinds[] = {RuleKind::Harmony, RuleKind::Lengthening, RuleKind::AfterVowel, RuleKind::AfterConsonant,
                                  RuleKind::LinkingVowel, RuleKind::LinkingVowelLearnt, RuleKind::Lowering,
                                  RuleKind::StemChange, RuleKind::Tens, RuleKind::AdjectiveInS};
        QStringList english;
        for (RuleKind kind : kinds)
            english << grammar::ruleTitle(kind);
        useLanguage(QLocale(language));
        QStringList titles;
        for (RuleKind kind : kinds)
            titles << grammar::ruleTitle(kind);
        // Building a set drops repeated strings, so equal sizes mean no two rule kinds share a
        // title in this language.
        QCOMPARE(QSet<QString>(titles.begin(), titles.end()).size(), titles.size());
        for (qsizetype i = 0; i < titles.size(); ++i) {
            QVERIFY(!titles[i].isEmpty());
            if (language != QLatin1String("en"))
                QVERIFY2(titles[i] != english[i], qPrintable(titles[i]));
        }
    }
};

// The tests need no window, so a core application is enough.
QTEST_GUILESS_MAIN(TestGrammarDiagnosis)
#include "test_grammar_diagnosis.moc"
