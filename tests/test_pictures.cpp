// Exercise 3: sentences from pictures. Runs are played as a learner plays
// them: read the person label and the picture, look the sentence up in the
// content table, type it on an English keyboard, press Enter.
#include "exercises/pictures/picturecontent.h"
#include "exercises/pictures/sentencecleaning.h"
#include "platform/imagebox.h"
#include "platform/pictures.h"
#include "platform/randomsource.h"
#include "shell/common.h"
#include "support/program.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace k04d;
using namespace k04d::test;
namespace Content = k04d::PictureContent;

namespace {

// End-of-run text, compared whole, so any change to the program's wording must be made here too.
// The first run shows it with an Exclamation icon and random runs with Critical, and the tests
// check the icon separately.
const QString kEnd = QStringLiteral(
    "You have reached the end of the exercice. If you want to restart it (with variable persons) "
    "click the \"Restart\" button.");
// Shown when Enter brings a sentence that does not match. Each message comes with one beep, so
// checkSentence expects one beep for this message.
const QString kWrong = QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too.");
// Shown when only the first letter is small. One Enter can bring both messages: for "kati a
// bankba." this one comes first and then kWrong.
const QString kCapitals = QStringLiteral("Attention to capital letters!");
// Title of every message in this exercise, with its leading spaces, since all comparisons are
// exact.
const QString kTitle = QStringLiteral("  Kvatoli!  ---  4. lecke: 3.");

// The keys of an English keyboard that give each Hungarian letter.
QString keysFor(const QString &text)
{
    // Each accented letter maps to the English key that gives it. typedKeysGiveTheAccentedLetters
    // checks the other direction in the answer box, where typing "=" gives "ó".
    static const QHash<QChar, QChar> keys{
        {u'á', u'\''}, {u'é', u';'}, {u'í', u'`'}, {u'ű', u'\\'}, {u'ő', u'['}, {u'ü', u'-'},
        {u'ö', u'0'},  {u'ú', u']'}, {u'ó', u'='}, {u'Á', u'"'},  {u'É', u':'}, {u'Í', u'~'},
        {u'Ű', u'|'},  {u'Ő', u'{'}, {u'Ü', u'_'}, {u'Ö', u')'},  {u'Ú', u'}'}, {u'Ó', u'+'},
    };
    QString typed;
    // Characters not in the table pass through unchanged through value(c, c), so typed is as long
    // as text: "autóban" becomes "aut=ban".
    for (QChar c : text)
        typed.append(keys.value(c, c));
    return typed;
}

// These look up the controls by the names the exercise window uses. Image2(k) is the stored
// picture of scene k, for k from 0 to kSceneCount - 1.
QLineEdit *answerBox(QWidget *w) { return edit(w, QStringLiteral("Text1")); }
QPushButton *startButton(QWidget *w) { return button(w, QStringLiteral("Command1")); }
QPushButton *nextButton(QWidget *w) { return button(w, QStringLiteral("Command2")); }
QPushButton *solutionButton(QWidget *w) { return button(w, QStringLiteral("Command14")); }
QLabel *personLabel(QWidget *w) { return control<QLabel>(w, QStringLiteral("Label1")); }
ImageBox *picture1(QWidget *w) { return control<ImageBox>(w, QStringLiteral("Image1")); }
ImageBox *store(QWidget *w, int k) { return control<ImageBox>(w, QStringLiteral("Image2(%1)").arg(k)); }

// The scene on show, told by which stored picture Image1 holds; -1 when empty.
int sceneOnShow(QWidget *w)
{
    // Matches by picture identity against the stored scenes. The null check keeps an empty Image1
    // from matching a store entry that also holds no picture. If two stores held the same picture,
    // the lower index would win.
    for (int k = 0; k < Content::kSceneCount; ++k)
        if (picture1(w)->picture() && picture1(w)->picture() == store(w, k)->picture())
            return k;
    return -1;
}

// The item on show, from the picture and the person label; -1 when none matches.
int itemOnShow(QWidget *w)
{
    // The picture alone is not enough: in contentTablesAgree items i and i + 6 share a scene for i
    // below 12, so the person label picks between them. The first item whose scene and person both
    // match is returned.
    const int scene = sceneOnShow(w);
    for (int i = 0; i < Content::kItemCount; ++i)
        if (Content::Items[i].scene == scene && QString::fromUtf8(Content::Items[i].person) == personLabel(w)->text())
            return i;
    return -1;
}

QString sentence(int item, bool withPronoun = false)
{
    // The two forms differ only for "(én)" and "(te)" items, where the long one starts with the
    // pronoun, as contentTablesAgree checks.
    return QString::fromUtf8(withPronoun ? Content::SentencesWithPronoun[item] : Content::Sentences[item]);
}

// Types the sentence of the item on show with the English keys and presses Enter.
int answerItemOnShow(QWidget *w, bool withPronoun = false)
{
    const int item = itemOnShow(w);
    // When no item matches, nothing is typed and -1 goes back, so callers can assert on it.
    if (item < 0)
        return item;
    // The sentence is typed through keysFor, as a learner with an English layout would type it,
    // and the line edit turns the keys back into accented letters.
    type(answerBox(w), keysFor(sentence(item, withPronoun)));
    pressEnter(answerBox(w));
    return item;
}

QString hintText(int scene)
{
    // Builds the text a click on the picture shows: a heading, a blank line, then the scene's verb
    // and its place, each indented by 24 spaces, with CRLF line ends. For scene 1 that is "ül" and
    // then "autó", as pictureClickShowsTheMainWords checks.
    const QString indent(24, QLatin1Char(' '));
    return QStringLiteral("The main words to use in the sentence are:\r\n\r\n") + indent
           + QString::fromUtf8(Content::Verbs[scene]) + QStringLiteral("\r\n") + indent
           + QString::fromUtf8(Content::Places[scene]);
}

QWidget *openActive()
{
    // Key clicks and focusWidget checks need the window to be active. If activation times out,
    // null is returned and the caller's QVERIFY(w) fails. If openExercise gives null, that null is
    // passed on.
    QWidget *window = openExercise(Exercise::E3);
    if (window) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return nullptr;
    }
    return window;
}

// Plays the first run to its end with the short sentences.
void playFirstRun(QWidget *w)
{
    // The first run shows items 0 to 5 in a fixed order, so six correct answers end it. After that
    // Start reads "&Restart" and the next runs are random.
    click(startButton(w));
    for (int i = 0; i < 6; ++i)
        answerItemOnShow(w);
}

bool isBetweenRuns(QWidget *w)
{
    // The state after any run: only Restart is enabled, no stored scene is on show, and both the
    // label and the answer box are empty.
    return startButton(w)->text() == QLatin1String("&Restart") && startButton(w)->isEnabled()
           && !nextButton(w)->isEnabled() && !solutionButton(w)->isEnabled() && sceneOnShow(w) == -1
           && personLabel(w)->text().isEmpty() && answerBox(w)->text().isEmpty();
}

// The sentence as the naive cleaning makes it: replace two spaces by one until none are left.
QString collapsedByReplacing(QString text)
{
    // QString::replace handles pairs left to right without overlap, so each pass roughly halves
    // every run of spaces. A run of seven takes three passes (7, 4, 2, 1). Only U+0020 is touched,
    // so tabs and no-break spaces stay.
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
    return text;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT
private slots:
    // resetProgram runs before every test slot, so each test opens its window from the same
    // starting point.
    void init() { resetProgram(); }

    void loadsEmptyWithTheScenesInStore()
    {
        QWidget *w = openExercise(Exercise::E3);
        QVERIFY(w);
        QCOMPARE(startButton(w)->text(), QStringLiteral("&Start"));
        QVERIFY(startButton(w)->isEnabled());
        QVERIFY(!nextButton(w)->isEnabled());
        QVERIFY(!solutionButton(w)->isEnabled());
        QCOMPARE(picture1(w)->picture(), nullptr);
        QVERIFY(personLabel(w)->text().isEmpty());
        QVERIFY(answerBox(w)->text().isEmpty());
        // Before Start the current item is 1. This is why a click on the picture before Start
        // shows the words of scene 1.
        QCOMPARE(Common::PictureItem, 1);
        // Image1 sits inside a container named Picture1.
        QCOMPARE(picture1(w)->parentWidget()->objectName(), QStringLiteral("Picture1"));
        for (int k = 0; k < Content::kSceneCount; ++k) {
            QVERIFY(!store(w, k)->isVisible());
            // Each store must hold the very object picture() gives for the scene's resource, and
            // it must be valid. sceneOnShow depends on this identity.
            QCOMPARE(store(w, k)->picture(), picture(QString::fromLatin1(Content::sceneResource(k))));
            QVERIFY(store(w, k)->picture()->isValid());
        }
    }

    void firstRunShowsItemsZeroToFiveAndEndsWithExclamation()
    {
        MessageLog log;
        QWidget *w = openActive();
        QVERIFY(w);
        click(startButton(w));
        QVERIFY(!startButton(w)->isEnabled());
        QVERIFY(nextButton(w)->isEnabled());
        QVERIFY(solutionButton(w)->isEnabled());
        // Start moves focus to the answer box, so the learner can type at once.
        QCOMPARE(QApplication::focusWidget(), answerBox(w));

        // The first run has a fixed order: step i shows scene i, with these person labels in turn.
        const char *const labels[] = {"(Kati)", "(én)", "(én)", "(te)", "(Sándor)", "(te)"};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(sceneOnShow(w), i);
            QCOMPARE(personLabel(w)->text(), QString::fromUtf8(labels[i]));
            QCOMPARE(itemOnShow(w), i);
            // Odd items with the pronoun: both forms count.
            type(answerBox(w), keysFor(sentence(i, i % 2 == 1)));
            QCOMPARE(answerBox(w)->text(), sentence(i, i % 2 == 1));
            // Item 3 is sent with the Next button instead of Enter. The run still moves on to item
            // 4 and ends after six items.
            if (i == 3)
                click(nextButton(w));
            else
                pressEnter(answerBox(w));
            // The end message comes with the sixth answer, so the empty-log check skips i == 5.
            if (i < 5) {
                QVERIFY(answerBox(w)->text().isEmpty());
                QVERIFY(log.messages.isEmpty());
            }
        }
        QCOMPARE(log.beeps, 0);
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.last().text, kEnd);
        // The first run ends with an Exclamation icon, while the random runs below end with
        // Critical.
        QCOMPARE(log.last().icon, MessageIcon::Exclamation);
        QCOMPARE(log.last().title, kTitle);
        QVERIFY(isBetweenRuns(w));
        QCOMPARE(QApplication::focusWidget(), startButton(w));
        // The count is 0 after the first run. Only random runs count draws, as the random-run
        // tests show.
        QCOMPARE(Common::PictureCount, 0);
    }

    void typedKeysGiveTheAccentedLetters()
    {
        QWidget *w = openExercise(Exercise::E3);
        // Shifted keys give the capitals, and letters, dots and spaces come through as typed.
        type(answerBox(w), QStringLiteral("Az aut=ban -l0k. ") + QStringLiteral("\"}{+)_|:~"));
        QCOMPARE(answerBox(w)->text(), QStringLiteral("Az autóban ülök. ÁÚŐÓÖÜŰÉÍ"));
    }

    void randomRunDrawsEveryItemOnceAndEndsCritical_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 2024") << 2024u;
    }
    void randomRunDrawsEveryItemOnceAndEndsCritical()
    {
        QFETCH(unsigned, seed);
        MessageLog log;
        QWidget *w = openActive();
        QVERIFY(w);
        playFirstRun(w);
        log.clear();
        // The seed is set after the first run, so the random order of each data row can be
        // repeated.
        seedRandom(seed);

        click(startButton(w));
        QVERIFY(nextButton(w)->isEnabled());
        // Solution stays off in random runs, unlike the first run.
        QVERIFY(!solutionButton(w)->isEnabled());
        QSet<int> seen;
        for (int draw = 1; draw <= 17; ++draw) {
            // PictureCount equals the draws made so far in this run: Start makes draw 1.
            QCOMPARE(Common::PictureCount, draw);
            QCOMPARE(QApplication::focusWidget(), answerBox(w));
            QVERIFY(!solutionButton(w)->isEnabled());
            // Even draws are answered with the pronoun form, so random runs must accept both
            // forms.
            const int item = answerItemOnShow(w, draw % 2 == 0);
            QVERIFY2(item >= 0, "the picture and label match no item");
            // No item may come twice in one run, so 17 draws must give 17 different items.
            QVERIFY2(!seen.contains(item), qPrintable(QStringLiteral("item %1 came again").arg(item)));
            seen.insert(item);
            if (draw < 17)
                QVERIFY(log.messages.isEmpty());
        }
        QCOMPARE(seen.size(), 17);
        QCOMPARE(log.beeps, 0);
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.last().text, kEnd);
        QCOMPARE(log.last().icon, MessageIcon::Critical);
        QVERIFY(isBetweenRuns(w));
        QCOMPARE(QApplication::focusWidget(), startButton(w));
        QCOMPARE(Common::PictureCount, 0);

        // Every item is available again in the next run.
        log.clear();
        // The next run gets no new seed. The check is only that all 17 items can be drawn again
        // and the run ends the same way.
        click(startButton(w));
        seen.clear();
        for (int draw = 1; draw <= 17; ++draw)
            seen.insert(answerItemOnShow(w));
        QCOMPARE(seen.size(), 17);
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.last().icon, MessageIcon::Critical);
    }

    void checkSentence_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("warned");
        // What the box holds when the warning or the wrong-answer message shows.
        QTest::addColumn<QString>("cleaned");

        // The rows answer item 0, "Kati a bankba megy.", or item 1, the car sentence with or
        // without "Én". Accepted means the run moves on. Warned means the capitals message comes
        // first.
        QTest::newRow("right") << 0 << "Kati a bankba megy." << true << false << "";
        QTest::newRow("small first letter") << 0 << "kati a bankba megy." << true << true << "Kati a bankba megy.";
        // Spaces at the ends and runs of spaces inside are removed before the check, so this row
        // passes with no message.
        QTest::newRow("extra spaces everywhere") << 0 << "   Kati  a     bankba  megy.   " << true << false << "";
        QTest::newRow("extra spaces and small letter") << 0 << "  kati   a bankba megy. " << true << true
                                                        << "Kati a bankba megy.";
        // A wrong answer leaves the cleaned text in the box, not what was typed.
        QTest::newRow("extra spaces stay removed when wrong") << 0 << "  Kati   a  bankba    megy  " << false << false
                                                               << "Kati a bankba megy";
        QTest::newRow("missing full stop") << 0 << "Kati a bankba megy" << false << false << "Kati a bankba megy";
        QTest::newRow("capital inside") << 0 << "Kati a Bankba megy." << false << false << "Kati a Bankba megy.";
        // The small first letter is raised before the check, so both messages show, and the box
        // holds "Kati a bankba." with a capital.
        QTest::newRow("small letter and wrong") << 0 << "kati a bankba." << false << true << "Kati a bankba.";
        QTest::newRow("empty") << 0 << "" << false << false << "";
        // After cleaning, a blank-only answer leaves the box empty, and it is still wrong.
        QTest::newRow("blanks only") << 0 << "     " << false << false << "";
        QTest::newRow("short form") << 1 << "Az autóban ülök." << true << false << "";
        QTest::newRow("with pronoun") << 1 << "Én az autóban ülök." << true << false << "";
        // The first-letter rule holds for either form: "én" becomes "Én".
        QTest::newRow("short form, small letter") << 1 << "az autóban ülök." << true << true << "Az autóban ülök.";
        QTest::newRow("with pronoun, small letter") << 1 << "én az autóban ülök." << true << true
                                                     << "Én az autóban ülök.";
        QTest::newRow("missing accent") << 1 << "Az autoban ülök." << false << false << "Az autoban ülök.";
        // A sentence with a different person is wrong for the item on show, even though it differs
        // only in its verb ending.
        QTest::newRow("other item's sentence") << 1 << "Az autóban ülsz." << false << false << "Az autóban ülsz.";
    }
    void checkSentence()
    {
        QFETCH(int, item);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(bool, warned);
        QFETCH(QString, cleaned);

        MessageLog log;
        QWidget *w = openActive();
        QVERIFY(w);
        click(startButton(w));
        // Items before the wanted one are answered correctly. This depends on the fixed order of
        // the first run.
        for (int i = 0; i < item; ++i)
            answerItemOnShow(w);
        QCOMPARE(itemOnShow(w), item);

        // What the box holds at each message.
        QStringList boxAtMessage;
        // The recorder appends to log.messages itself and also saves the box text at the moment
        // each message shows, because the checks below read both.
        setMessageRecorder([&](const MessageRecord &record) {
            log.messages.append(record);
            boxAtMessage.append(answerBox(w)->text());
        });

        type(answerBox(w), keysFor(typed));
        pressEnter(answerBox(w));

        QStringList texts;
        for (const MessageRecord &m : log.messages)
            texts.append(m.text);
        QStringList expected;
        if (warned)
            expected.append(kCapitals);
        if (!accepted)
            expected.append(kWrong);
        QCOMPARE(texts, expected);
        // Each message brings one beep, so the beep count is 0, 1 or 2, the same as the number of
        // expected messages.
        QCOMPARE(log.beeps, expected.size());
        for (const MessageRecord &m : log.messages) {
            QCOMPARE(m.icon, MessageIcon::Exclamation);
            QCOMPARE(m.title, kTitle);
        }
        // For warned rows this proves the capital is already in the box when the warning shows.
        for (const QString &box : boxAtMessage)
            QCOMPARE(box, cleaned);

        if (accepted) {
            QCOMPARE(itemOnShow(w), item + 1);
            QVERIFY(answerBox(w)->text().isEmpty());
        } else {
            // On a wrong answer the same item stays on show, the cleaned text stays in the box,
            // and focus comes back to it for another try.
            QCOMPARE(itemOnShow(w), item);
            QCOMPARE(answerBox(w)->text(), cleaned);
            QCOMPARE(QApplication::focusWidget(), answerBox(w));
        }
    }

    void hugePasteIsCleaned_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("accepted");
        // The first row is 150018 characters: three runs of 50000 spaces around the right words,
        // with a small first letter. It should pass with only the capitals warning.
        const QString gap(50000, QLatin1Char(' '));
        QTest::newRow("right sentence in a sea of spaces")
            << (gap + QStringLiteral("kati") + gap + QStringLiteral("a bankba megy.") + gap) << true;
        // "Ab   c  " is 8 characters, so 12500 copies make 100000. The inner runs of two and three
        // spaces must all shrink, and the answer is still wrong.
        QTest::newRow("100k characters, many blanks") << QStringLiteral("Ab   c  ").repeated(12500) << false;
    }
    void hugePasteIsCleaned()
    {
        QFETCH(QString, pasted);
        QFETCH(bool, accepted);
        MessageLog log;
        QWidget *w = openActive();
        QVERIFY(w);
        click(startButton(w));
        QApplication::clipboard()->setText(pasted);
        // Ctrl+V inserts the whole text at once rather than key by key. The size check confirms
        // the line edit kept all of it.
        QTest::keyClick(answerBox(w), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(answerBox(w)->text().size(), pasted.size());
        pressEnter(answerBox(w));
        if (accepted) {
            QCOMPARE(itemOnShow(w), 1);
            QCOMPARE(log.messages.size(), 1);
            QCOMPARE(log.last().text, kCapitals);
        } else {
            QCOMPARE(itemOnShow(w), 0);
            QCOMPARE(log.messages.size(), 1);
            QCOMPARE(log.last().text, kWrong);
            // The expected box is the result of collapsing and then trimming. That is the same
            // cleaning the wrong rows of checkSentence leave in the box.
            QCOMPARE(answerBox(w)->text(), collapsedByReplacing(pasted).trimmed());
        }
    }

    void restartClicksCountAsDraws_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<bool>("endByRestart");
        // In a random run each Restart click draws a new item, and that draw counts toward the 17.
        // The first click is the Start that opens the run. The run ends at the first answer or
        // click after the seventeenth draw.
        QTest::newRow("1 click, the 17th answer ends") << 1 << false;
        QTest::newRow("9 clicks, the next answer after 8 ends") << 9 << false;
        QTest::newRow("17 clicks, the next answer ends") << 17 << false;
        QTest::newRow("17 clicks, one more click ends") << 17 << true;
        QTest::newRow("5 clicks, 12 answers, a click ends") << 5 << true;
    }
    void restartClicksCountAsDraws()
    {
        QFETCH(int, clicks);
        QFETCH(bool, endByRestart);
        MessageLog log;
        seedRandom(7);
        QWidget *w = openActive();
        QVERIFY(w);
        playFirstRun(w);
        log.clear();

        for (int c = 0; c < clicks; ++c) {
            click(startButton(w));
            QVERIFY(itemOnShow(w) >= 0);
        }
        // Answers make up the rest, so that clicks plus answers give 17 draws, with the last item
        // still on show. For example, 9 clicks need 8 answers.
        for (int a = 0; a < 17 - clicks; ++a)
            QVERIFY(answerItemOnShow(w) >= 0);
        // 17 draws made, the last still on show.
        QVERIFY(log.messages.isEmpty());
        QVERIFY(nextButton(w)->isEnabled());
        QVERIFY(itemOnShow(w) >= 0);

        // Ending by a click or by answering the seventeenth item must give the same Critical end.
        if (endByRestart)
            click(startButton(w));
        else
            answerItemOnShow(w);
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.last().text, kEnd);
        QCOMPARE(log.last().icon, MessageIcon::Critical);
        QVERIFY(isBetweenRuns(w));
    }

    void pictureCountSurvivesReopening()
    {
        MessageLog log;
        seedRandom(11);
        QWidget *w = openActive();
        QVERIFY(w);
        playFirstRun(w);
        click(startButton(w));
        for (int a = 0; a < 5; ++a)
            answerItemOnShow(w);
        // Start makes one draw and the five answers make five more, so six draws are counted
        // before the window closes.
        QCOMPARE(Common::PictureCount, 6);
        // Command3 closes the exercise, and afterwards no visible window named k04d3 is left.
        click(button(w, QStringLiteral("Command3")));
        QVERIFY(!visibleWindow(QStringLiteral("k04d3")));

        w = openActive();
        QVERIFY(w);
        QCOMPARE(startButton(w)->text(), QStringLiteral("&Start"));
        // The reopened window starts again at item 1 with Start, but PictureCount keeps its 6.
        QCOMPARE(Common::PictureItem, 1);
        QCOMPARE(Common::PictureCount, 6);
        playFirstRun(w);
        log.clear();

        // Eleven draws are left in this run.
        click(startButton(w));
        // Start and ten answers make 11 draws, and 6 + 11 = 17, so the eleventh answer ends the
        // run and the count goes back to 0.
        for (int a = 0; a < 10; ++a)
            QVERIFY(answerItemOnShow(w) >= 0);
        QVERIFY(log.messages.isEmpty());
        answerItemOnShow(w);
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.last().icon, MessageIcon::Critical);
        QCOMPARE(Common::PictureCount, 0);
    }

    void pictureClickShowsTheMainWords()
    {
        MessageLog log;
        QWidget *w = openActive();
        QVERIFY(w);
        // Before Start the item is 1: the words of the car scene.
        click(picture1(w));
        QCOMPARE(log.last().text, hintText(1));
        QVERIFY(log.last().text.contains(QStringLiteral("\r\n\r\n                        ül\r\n                        autó")));
        // The hint comes as an Information message with the exercise title, and focus goes back to
        // the answer box.
        QCOMPARE(log.last().icon, MessageIcon::Information);
        QCOMPARE(log.last().title, kTitle);
        QCOMPARE(QApplication::focusWidget(), answerBox(w));

        click(startButton(w));
        click(picture1(w));
        QCOMPARE(log.last().text, hintText(0));
        QVERIFY(log.last().text.endsWith(QStringLiteral("megy\r\n                        bank")));

        for (int i = 0; i < 6; ++i)
            answerItemOnShow(w);
        log.clear();
        // After the run the empty picture still gives the last item's words.
        click(picture1(w));
        QCOMPARE(log.last().text, hintText(5));
        // The hint brings no beep.
        QCOMPARE(log.beeps, 0);
    }

    void solutionOnlyInTheFirstRun()
    {
        MessageLog log;
        QWidget *w = openActive();
        QVERIFY(w);
        click(startButton(w));
        click(solutionButton(w));
        // Solution gives the short sentence of the item on show.
        QCOMPARE(log.last().text, QStringLiteral("The correct solution is: Kati a bankba megy."));
        QCOMPARE(log.last().icon, MessageIcon::Information);
        QCOMPARE(QApplication::focusWidget(), answerBox(w));
        answerItemOnShow(w);
        click(solutionButton(w));
        // The short form, also for én.
        QCOMPARE(log.last().text, QStringLiteral("The correct solution is: Az autóban ülök."));

        for (int i = 1; i < 6; ++i)
            answerItemOnShow(w);
        // Solution turns off once the first run ends, and it stays off through random runs, even
        // after an answer.
        QVERIFY(!solutionButton(w)->isEnabled());
        click(startButton(w));
        QVERIFY(nextButton(w)->isEnabled());
        QVERIFY(!solutionButton(w)->isEnabled());
        answerItemOnShow(w);
        QVERIFY(!solutionButton(w)->isEnabled());
    }

    void collapseSpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("no spaces") << "Kati";
        QTest::newRow("single spaces") << "Kati a bankba megy.";
        QTest::newRow("runs of two, three, seven") << "a  b   c       d";
        QTest::newRow("only spaces") << "     ";
        QTest::newRow("one space") << " ";
        QTest::newRow("leading and trailing runs") << "   a b   ";
        // Only U+0020 collapses. Tabs, CR, LF and U+00A0 count as other characters, as in the
        // reference loop.
        QTest::newRow("tabs and line breaks stay") << "a \t  b\r\n  c";
        QTest::newRow("no-break spaces stay") << QStringLiteral("a\u00A0\u00A0 b");
        QTest::newRow("accented letters") << QStringLiteral("Én  az  autóban   ülök.");
    }
    void collapseSpaces()
    {
        QFETCH(QString, text);
        // The reference is the plain replace loop, so any faster collapseSpaces must give the same
        // string for each row.
        QCOMPARE(k04d::collapseSpaces(text), collapsedByReplacing(text));
    }

    void trimSpaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("trimmed");
        QTest::newRow("empty") << "" << "";
        QTest::newRow("only spaces") << "    " << "";
        QTest::newRow("both ends") << "  a b  " << "a b";
        QTest::newRow("inner spaces stay") << "a   b" << "a   b";
        // Only U+0020 is removed from the ends, unlike QString::trimmed, which also strips tabs
        // and line breaks.
        QTest::newRow("tab is not a space") << "\ta " << "\ta";
        QTest::newRow("line break is not a space") << " a\n" << "a\n";
    }
    void trimSpaces()
    {
        QFETCH(QString, text);
        QFETCH(QString, trimmed);
        QCOMPARE(k04d::trimSpaces(text), trimmed);
    }

    void contentTablesAgree()
    {
        for (int i = 0; i < Content::kItemCount; ++i) {
            const QString shortForm = sentence(i);
            const QString longForm = sentence(i, true);
            const QString person = QString::fromUtf8(Content::Items[i].person);
            // Every short sentence starts with a capital, ends with a full stop and has no double
            // spaces, so the collapse-and-trim cleaning leaves a right answer unchanged.
            QVERIFY2(shortForm.at(0).isUpper() && shortForm.endsWith(QLatin1Char('.')), qPrintable(shortForm));
            QVERIFY2(!shortForm.contains(QLatin1String("  ")), qPrintable(shortForm));
            QVERIFY(person.startsWith(QLatin1Char('(')) && person.endsWith(QLatin1Char(')')));
            if (person == QStringLiteral("(én)") || person == QStringLiteral("(te)")) {
                const QString pronoun = person == QStringLiteral("(én)") ? QStringLiteral("Én ") : QStringLiteral("Te ");
                // "Az autóban ülök." with "(én)" must give "Én az autóban ülök.": the pronoun,
                // then the short form with its first letter made small.
                QCOMPARE(longForm, pronoun + shortForm.at(0).toLower() + shortForm.mid(1));
            } else {
                QCOMPARE(longForm, shortForm);
                // For named persons both forms are the same and start with the name in the label,
                // so "(Kati)" requires a sentence starting with "Kati".
                QVERIFY(shortForm.startsWith(person.mid(1, person.size() - 2)));
            }
            if (i < 12)
                QCOMPARE(Content::Items[i].scene, i % 6);
        }
    }
};

// QTEST_MAIN creates the QApplication that the widgets and the clipboard need, then runs the slots
// in order.
QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
