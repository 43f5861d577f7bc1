// The two gap texts: filling gaps in any order, the checks of every gap, word
// boxes, colours, Solution, the end of a run and Restart.
#include "shell/common.h"
#include "support/program.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace k04d;
using namespace k04d::test;

// Drives exercises 4 and 5 as a learner would, with Qt Test key and mouse events, and checks which
// gaps open, close, take the focus, beep or raise a message. Each test starts from resetProgram,
// opens the exercise window and waits until it is active, and usually clicks Command1 to start.
// Most tests close gaps through fillGap, which reads the box left of a gap, looks that text up in
// kAnswers4 or kAnswers5, and types the stored keys. MessageLog collects beeps and messages during
// a test, so they can be counted and compared. Exercise is registered here so it can be used as a
// column type in the data-driven tests.
Q_DECLARE_METATYPE(k04d::Exercise)

namespace {

// What the learner looks up for a gap: the word in front of it as the window
// shows it, the keys that change that word (\b is Backspace), the keys for the gap.
struct Answer {
    // lookUp matches this as a suffix of the neighbour's text, so it must end the shown text
    // exactly.
    const char *wordInFront;
    // Null when the word box needs no change before the gap is typed.
    const char *wordKeys;
    // Typed into the gap after any word change; spaces here are typed as keys.
    const char *gapKeys;
};

// Eight entries, as many as gapCount gives for E4. Only the barna entry edits its word box before
// the gap is typed.
const QList<Answer> kAnswers4 = {
    {"piros", nullptr, "at"},
    {"zöld", nullptr, " et"},
    {"kék", nullptr, "et"},
    {"barna", "\b'", "t"},
    {"negyvenkettes", nullptr, "t"},
    {"harminchatos", nullptr, "at"},
    {"Negyven", nullptr, "et "},
    {"hatvan", nullptr, "at"},
};

// Twelve entries. Because matching is by suffix, a shown "Kék" matches only the "Kék" entry: it
// does not end with "Kék ing", and "Kék ing" does not end with "Kék".
const QList<Answer> kAnswers5 = {
    {"Kék ing", nullptr, "et"},
    {"Kék", nullptr, "et"},
    {"A negyedik taxi", nullptr, "ban"},
    {"A negyedik", nullptr, "ben"},
    {"Három zsemle", "\b;", "t"},
    {"Három", "\b\bm", "at"},
    {"Az ötös terem", nullptr, "ben"},
    {"Az ötös", nullptr, "ben"},
    {"Hat asztal", nullptr, "on"},
    {"Hat", nullptr, "on"},
    {"Harmincnyolcas cipő", nullptr, "t"},
    {"Harmincnyolcas", nullptr, "t"},
};

// Any value other than E4 counts as twelve gaps.
int gapCount(Exercise exercise) { return exercise == Exercise::E4 ? 8 : 12; }

// Unpacks the lowest byte as red, the next as green and the third as blue; the top byte is
// ignored. For example, 0x00112233 gives red 0x33, green 0x22 and blue 0x11.
QColor bgr(unsigned colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

// Only E5 gaps 2, 3, 6, 7, 8 and 9 get the second colour pair. Every E4 gap uses the first pair.
bool isPlaceGap(Exercise exercise, int index)
{
    return exercise == Exercise::E5 && QList<int>{2, 3, 6, 7, 8, 9}.contains(index);
}
// Compared with the Active Base colour of an enabled gap; closedColour is compared with the
// Disabled Base colour of an accepted one.
QColor openColour(Exercise exercise, int index) { return bgr(isPlaceGap(exercise, index) ? 0x0088BBEE : 0x00C0FFFF); }
QColor closedColour(Exercise exercise, int index) { return bgr(isPlaceGap(exercise, index) ? 0x0080C0FF : 0x0000FFFF); }

// Gap boxes are named Text14(n), with n counting from 0 in the order the answer tables use.
QLineEdit *gap(QWidget *window, int index)
{
    return edit(window, QStringLiteral("Text14(%1)").arg(index));
}

QWidget *focused() { return QApplication::focusWidget(); }

// The focus assertions only make sense in an active window. If activation times out, this returns
// null, so the caller's QVERIFY(window) fails instead of comparing against a stale focus.
QWidget *openActive(Exercise exercise)
{
    QWidget *window = openExercise(exercise);
    if (window) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            return nullptr;
    }
    return window;
}

// The box that stands directly left of a gap in the same row.
QLineEdit *leftNeighbour(QWidget *window, QLineEdit *box)
{
    // Keeps the nearest box to the left with exactly the same top y. Example: boxes at x 10 and 80
    // and a gap at 150 give the box at 80. The result is null when nothing stands to the left.
    QLineEdit *best = nullptr;
    for (QLineEdit *other : window->findChildren<QLineEdit *>()) {
        if (other == box || other->y() != box->y() || other->x() >= box->x())
            continue;
        if (!best || other->x() > best->x())
            best = other;
    }
    return best;
}

// Returns null both when no entry matches and when two do, so fillGap's QVERIFY2 reports a bad
// table as well as an unknown word.
const Answer *lookUp(const QList<Answer> &answers, const QString &shown)
{
    const Answer *found = nullptr;
    for (const Answer &answer : answers) {
        if (shown.endsWith(QString::fromUtf8(answer.wordInFront))) {
            if (found)
                return nullptr; // ambiguous: the table is wrong
            found = &answer;
        }
    }
    return found;
}


// Ctrl+A followed by Delete clears the whole box before the keys are typed, so an empty keys
// string leaves the box empty.
void replaceText(QLineEdit *box, const QString &keys)
{
    clickAtEnd(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    typeWithBackspace(box, keys);
}

// AlreadyThere relies on the focus having moved into the gap by itself, for example after the
// previous gap was accepted.
enum class Reach { Click, AlreadyThere };

// Fills one gap by reading the word in front of it and looking the answer up.
void fillGap(QWidget *window, Exercise exercise, int index, Reach reach)
{
    // QCOMPARE and QVERIFY here only return from fillGap on failure. Callers that go on looping
    // must check QTest::currentTestFailed themselves.
    QLineEdit *box = gap(window, index);
    if (reach == Reach::Click)
        click(box);
    QCOMPARE(focused(), box);
    // The word is read before any edit, so the lookup always sees the word as the window shows it,
    // for example "barna" and not "barná".
    QLineEdit *word = leftNeighbour(window, box);
    QVERIFY(word);
    const Answer *answer = lookUp(exercise == Exercise::E4 ? kAnswers4 : kAnswers5, word->text());
    QVERIFY2(answer, qPrintable(word->text()));
    // The word is edited at its end, then Tab must bring the focus back to this gap; the tab order
    // places each word box just before its gap.
    if (answer->wordKeys) {
        QVERIFY(word->isEnabled());
        clickAtEnd(word);
        typeWithBackspace(word, QString::fromUtf8(answer->wordKeys));
        QTest::keyClick(word, Qt::Key_Tab);
        QCOMPARE(focused(), box);
    }
    // Typing into focused() rather than box also sends the keys wherever the focus really is.
    typeWithBackspace(focused(), QString::fromUtf8(answer->gapKeys));
    pressEnter(focused());
    // An accepted gap is disabled; a rejected one stays enabled, so this message names the gap
    // that failed.
    QVERIFY2(!box->isEnabled(), qPrintable(QStringLiteral("gap %1 stays open").arg(index)));
}

void fillAll(QWidget *window, Exercise exercise)
{
    for (int i = 0; i < gapCount(exercise); ++i) {
        fillGap(window, exercise, i, Reach::Click);
        // A failure inside fillGap does not end fillAll by itself, so the loop stops here to avoid
        // piling up further failures on a broken state.
        if (QTest::currentTestFailed())
            return;
    }
}

// Looks up a QAction by object name, for menu entries such as mnuHow that are triggered directly.
QAction *action(QWidget *window, const char *name)
{
    return control<QAction>(window, QString::fromLatin1(name));
}

// Label3 is the line that Command13 shows and hides in the char-button tests.
QLabel *hintLine(QWidget *window) { return control<QLabel>(window, QStringLiteral("Label3")); }

} // namespace

// Each private slot is a Qt Test function, and a function with a matching _data slot runs once per
// data row. init runs before every one of these runs, so each starts from resetProgram.
class TestGapTexts : public QObject
{
    Q_OBJECT
private slots:
    void init() { resetProgram(); }

    // wordBoxes lists the word boxes that are editable at the start, and words gives their initial
    // text in the same order.
    void opensReadyToType_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QStringList>("wordBoxes");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("4") << Exercise::E4 << QStringList{"Text22"} << QStringList{"barna"};
        QTest::newRow("5") << Exercise::E5 << QStringList{"Text8", "Text9"}
                           << QStringList{"Három zsemle", "Három"};
    }
    void opensReadyToType()
    {
        QFETCH(Exercise, exercise);
        QFETCH(QStringList, wordBoxes);
        QFETCH(QStringList, words);
        QWidget *window = openActive(exercise);
        QVERIFY(window);
        // Before Start, the focus already sits in gap 0, while Command2 and Command14 are disabled
        // and the hint line is hidden.
        QCOMPARE(focused(), gap(window, 0));
        QCOMPARE(button(window, "Command1")->text(), QStringLiteral("&Start"));
        QVERIFY(!button(window, "Command2")->isEnabled());
        QVERIFY(!button(window, "Command14")->isEnabled());
        QVERIFY(!hintLine(window)->isVisible());
        // All gaps start empty and enabled with their open colour.
        for (int i = 0; i < gapCount(exercise); ++i) {
            QLineEdit *box = gap(window, i);
            QVERIFY(box->isEnabled());
            QVERIFY(box->text().isEmpty());
            QCOMPARE(box->palette().color(QPalette::Active, QPalette::Base), openColour(exercise, i));
        }
        for (int i = 0; i < wordBoxes.size(); ++i)
            QCOMPARE(edit(window, wordBoxes[i])->text(), words[i]);
        // Pieces only show their text.
        for (QLineEdit *box : window->findChildren<QLineEdit *>())
            if (box->objectName() != "Text23" && !box->objectName().startsWith("Text14")
                && !wordBoxes.contains(box->objectName()))
                QVERIFY2(!box->isEnabled(), qPrintable(box->objectName()));
    }

    // Every disabled piece of text shows the same disabled grey, also one whose
    // design gives it an explicit text colour ("Kék" in exercise 5).
    void disabledPiecesShareOneGrey_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::newRow("4") << Exercise::E4;
        QTest::newRow("5") << Exercise::E5;
    }

    // Gaps are skipped even when disabled. Requiring more than five pieces keeps the test from
    // passing on a window where almost nothing was found.
    void disabledPiecesShareOneGrey()
    {
        QFETCH(Exercise, exercise);
        QWidget *window = openActive(exercise);
        QVERIFY(window);
        QSet<QRgb> greys;
        int pieces = 0;
        for (QLineEdit *box : window->findChildren<QLineEdit *>()) {
            if (box->isEnabled() || box->objectName().startsWith(QLatin1String("Text14")))
                continue;
            ++pieces;
            // QColor::rgb always reports alpha as opaque, so colours that differ only in alpha
            // count as one grey here.
            greys << box->palette().color(QPalette::Disabled, QPalette::Text).rgb();
        }
        QVERIFY(pieces > 5);
        QCOMPARE(greys.size(), 1);
        // In E5, Text3 must show the same disabled text colour as Text1.
        if (exercise == Exercise::E5)
            QCOMPARE(edit(window, QStringLiteral("Text3"))->palette().color(QPalette::Disabled, QPalette::Text),
                     edit(window, QStringLiteral("Text1"))->palette().color(QPalette::Disabled, QPalette::Text));
    }

    void textTypedBeforeStartIsKept()
    {
        MessageLog log;
        QWidget *window = openActive(Exercise::E4);
        QVERIFY(window);
        // Before Start, Enter must neither close the gap nor raise a message, and the typed "at"
        // must survive the click on Command1.
        type(focused(), "at");
        pressEnter(focused()); // Next is still disabled: nothing is compared
        QVERIFY(gap(window, 0)->isEnabled());
        QVERIFY(log.messages.isEmpty());
        click(button(window, "Command1"));
        QCOMPARE(gap(window, 0)->text(), QStringLiteral("at"));
        QCOMPARE(focused(), gap(window, 0));
        // "at" is the kAnswers4 entry for gap 0, so this Enter after Start closes the gap.
        pressEnter(focused());
        QVERIFY(!gap(window, 0)->isEnabled());
    }

    // order is the sequence in which gaps are filled. clickEachGap is false only for the in-order
    // rows, which test that the focus hands itself on.
    void wholeRun_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<bool>("clickEachGap");
        QTest::newRow("4 in order") << Exercise::E4 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << false;
        QTest::newRow("4 reverse") << Exercise::E4 << QList<int>{7, 6, 5, 4, 3, 2, 1, 0} << true;
        QTest::newRow("4 mixed") << Exercise::E4 << QList<int>{5, 2, 7, 0, 3, 6, 1, 4} << true;
        QTest::newRow("5 in order") << Exercise::E5 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11} << false;
        QTest::newRow("5 reverse") << Exercise::E5 << QList<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0} << true;
        QTest::newRow("5 mixed") << Exercise::E5 << QList<int>{7, 2, 11, 4, 0, 9, 5, 1, 10, 3, 8, 6} << true;
    }
    void wholeRun()
    {
        QFETCH(Exercise, exercise);
        QFETCH(QList<int>, order);
        QFETCH(bool, clickEachGap);
        MessageLog log;
        QWidget *window = openActive(exercise);
        QVERIFY(window);
        QPushButton *start = button(window, "Command1");
        QPushButton *next = button(window, "Command2");
        QPushButton *solution = button(window, "Command14");

        // Two full runs: after the first, Command1 reads &Restart, and clicking it must start a
        // second run that again ends with exactly one message. log.clear between runs resets those
        // counts.
        for (int run = 0; run < 2; ++run) {
            click(start);
            QVERIFY(next->isEnabled());
            QVERIFY(solution->isEnabled());
            QCOMPARE(focused(), gap(window, 0));
            for (int i = 0; i < order.size(); ++i) {
                QVERIFY(log.messages.isEmpty());
                // In order, every accepted gap hands the focus on to the next one.
                const bool click = clickEachGap || run == 1;
                fillGap(window, exercise, order[i], click ? Reach::Click : Reach::AlreadyThere);
                if (QTest::currentTestFailed())
                    return;
            }
            // A finished run raises exactly one message, MsgAccomplished, with an Exclamation icon
            // and the window's title, and no beep.
            QCOMPARE(log.beeps, 0);
            QCOMPARE(log.messages.size(), 1);
            QCOMPARE(log.last().text, Common::MsgAccomplished);
            QCOMPARE(log.last().icon, MessageIcon::Exclamation);
            QCOMPARE(log.last().title, window->windowTitle());
            // At the end of a run the focus goes to Command1, and Next and Solution are disabled
            // again.
            QCOMPARE(start->text(), QStringLiteral("&Restart"));
            QCOMPARE(focused(), start);
            QVERIFY(!next->isEnabled());
            QVERIFY(!solution->isEnabled());
            // Every gap stays closed and keeps its answer text, shown in its closed colour.
            for (int i = 0; i < gapCount(exercise); ++i) {
                QVERIFY(!gap(window, i)->isEnabled());
                QVERIFY(!gap(window, i)->text().isEmpty());
                QCOMPARE(gap(window, i)->palette().color(QPalette::Disabled, QPalette::Base),
                         closedColour(exercise, i));
            }
            log.clear();
        }

        // A third click after the second run reopens every gap empty, but the button keeps reading
        // &Restart.
        click(start);
        QCOMPARE(start->text(), QStringLiteral("&Restart"));
        QCOMPARE(focused(), gap(window, 0));
        for (int i = 0; i < gapCount(exercise); ++i) {
            QVERIFY(gap(window, i)->isEnabled());
            QVERIFY(gap(window, i)->text().isEmpty());
            QCOMPARE(gap(window, i)->palette().color(QPalette::Active, QPalette::Base), openColour(exercise, i));
        }
        // The word boxes that fillGap edited during the runs must show their initial words again.
        if (exercise == Exercise::E4) {
            QCOMPARE(edit(window, "Text22")->text(), QStringLiteral("barna"));
        } else {
            QCOMPARE(edit(window, "Text8")->text(), QStringLiteral("Három zsemle"));
            QCOMPARE(edit(window, "Text9")->text(), QStringLiteral("Három"));
        }
    }

    void restartDuringRunCountsAgain()
    {
        MessageLog log;
        QWidget *window = openActive(Exercise::E4);
        QVERIFY(window);
        // After one full run, Command1 acts as Restart. Gaps 1, 4 and 6 are then closed before
        // Restart is clicked again mid-run.
        click(button(window, "Command1"));
        fillAll(window, Exercise::E4);
        log.clear();
        click(button(window, "Command1"));
        for (int i : {1, 4, 6})
            fillGap(window, Exercise::E4, i, Reach::Click);
        // A Restart in the middle of a run reopens all eight gaps, including the three just
        // closed.
        click(button(window, "Command1"));
        for (int i = 0; i < 8; ++i)
            QVERIFY(gap(window, i)->isEnabled());
        // Gap 3 is filled again here, which works only if Restart has put Text22 back to "barna"
        // for lookUp to match.
        for (int i = 0; i < 7; ++i)
            fillGap(window, Exercise::E4, i, Reach::Click);
        QVERIFY(log.messages.isEmpty()); // three gaps closed before Restart no longer count
        fillGap(window, Exercise::E4, 7, Reach::Click);
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.last().text, Common::MsgAccomplished);
    }

    void gapCheck_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("wordKeys"); // null: the word box stays as it is
        QTest::addColumn<QString>("gapKeys");
        QTest::addColumn<bool>("right");
        // A null word pointer becomes a null QString, which gapCheck treats as "leave the word box
        // alone". An empty string would instead clear the box.
        const auto row = [](const char *name, Exercise e, int index, const char *word, const char *keys, bool right) {
            QTest::newRow(name) << e << index << (word ? QString::fromUtf8(word) : QString()) << QString::fromUtf8(keys)
                                << right;
        };
        const Exercise four = Exercise::E4;
        row("4/0 at", four, 0, nullptr, "at", true);
        row("4/0 at with spaces", four, 0, nullptr, " at ", true);
        row("4/0 AT", four, 0, nullptr, "AT", false);
        row("4/0 et", four, 0, nullptr, "et", false);
        row("4/0 empty", four, 0, nullptr, "", false);
        row("4/1 et", four, 1, nullptr, "et", true);
        row("4/1 at", four, 1, nullptr, "at", false);
        row("4/2 et", four, 2, nullptr, "et", true);
        // The gap 3 rows show that word box and gap are judged together: barn' with t, barn with
        // 't and barn't with an empty gap are all right, while the unchanged barna with t is
        // wrong.
        row("4/3 barna + t", four, 3, nullptr, "t", false);
        row("4/3 barná + t", four, 3, "barn'", "t", true);
        row("4/3 barn + át", four, 3, "barn", "'t", true);
        row("4/3 barnát + empty", four, 3, "barn't", "", true);
        row("4/3 barná + ' t'", four, 3, "barn'", " t", false);
        row("4/3 barna + 't", four, 3, nullptr, "'t", false);
        row("4/4 t", four, 4, nullptr, "t", true);
        row("4/4 et", four, 4, nullptr, "et", true);
        // Spaces around the typed text are accepted for some gaps and rejected for others. For
        // example, " at " is right for gap 0, while " t" and "et " are wrong for gap 4.
        row("4/4 ' t'", four, 4, nullptr, " t", false);
        row("4/4 'et '", four, 4, nullptr, "et ", false);
        row("4/4 at", four, 4, nullptr, "at", false);
        row("4/5 t", four, 5, nullptr, "t", true);
        row("4/5 at", four, 5, nullptr, "at", true);
        row("4/5 et", four, 5, nullptr, "et", false);
        row("4/6 et", four, 6, nullptr, "et", true);
        row("4/6 t", four, 6, nullptr, "t", false);
        row("4/7 at with space", four, 7, nullptr, " at", true);
        row("4/7 ot", four, 7, nullptr, "ot", false);
        const Exercise five = Exercise::E5;
        row("5/0 et", five, 0, nullptr, "et", true);
        row("5/1 et with spaces", five, 1, nullptr, " et ", true);
        row("5/2 ban", five, 2, nullptr, "ban", true);
        row("5/2 ben", five, 2, nullptr, "ben", false);
        row("5/3 ben", five, 3, nullptr, "ben", true);
        row("5/3 BEN", five, 3, nullptr, "BEN", false);
        row("5/4 zsemle + t", five, 4, nullptr, "t", false);
        // The E5 word rows retype the whole word box through replaceText, so the keys spell the
        // full phrase with ' and ; standing for accented letters.
        row("5/4 zsemlé + t", five, 4, "H'rom zseml;", "t", true);
        row("5/4 zsemlét + empty", five, 4, "H'rom zseml;t", "", true);
        row("5/4 zsemlé + et", five, 4, "H'rom zseml;", "et", false);
        row("5/5 Hárm + at", five, 5, "H'rm", "at", true);
        row("5/5 Három + at", five, 5, nullptr, "at", false);
        row("5/5 Hárm + ' at'", five, 5, "H'rm", " at", false);
        row("5/5 Hármat + empty", five, 5, "H'rmat", "", true);
        row("5/6 ben", five, 6, nullptr, "ben", true);
        row("5/7 ben", five, 7, nullptr, "ben", true);
        row("5/7 ban", five, 7, nullptr, "ban", false);
        row("5/8 on", five, 8, nullptr, "on", true);
        row("5/9 on", five, 9, nullptr, "on", true);
        row("5/9 ban", five, 9, nullptr, "ban", false);
        row("5/10 t", five, 10, nullptr, "t", true);
        row("5/10 at", five, 10, nullptr, "at", false);
        row("5/11 t", five, 11, nullptr, "t", true);
        row("5/11 at", five, 11, nullptr, "at", true);
        row("5/11 ' at'", five, 11, nullptr, " at", false);
    }
    // Runs one check per row: optionally rewrite the word box, type into the gap, press Enter,
    // then compare the outcome with the expected verdict.
    void gapCheck()
    {
        QFETCH(Exercise, exercise);
        QFETCH(int, index);
        QFETCH(QString, wordKeys);
        QFETCH(QString, gapKeys);
        QFETCH(bool, right);
        MessageLog log;
        QWidget *window = openActive(exercise);
        QVERIFY(window);
        click(button(window, "Command1"));
        QLineEdit *box = gap(window, index);
        // The word box is the one directly left of the gap, found the same way fillGap finds it.
        if (!wordKeys.isNull())
            replaceText(leftNeighbour(window, box), wordKeys);
        click(box);
        typeWithBackspace(box, gapKeys);
        // The text is captured before Enter, so both branches can check that Enter leaves the
        // gap's text unchanged.
        const QString typed = box->text();
        pressEnter(box);
        // An accepted gap causes no beep and no message. It is disabled, shown in its closed
        // colour, and gives up the focus.
        if (right) {
            QCOMPARE(log.beeps, 0);
            QVERIFY(log.messages.isEmpty());
            QVERIFY(!box->isEnabled());
            QCOMPARE(box->text(), typed);
            QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Base), closedColour(exercise, index));
            QVERIFY(focused() != box);
        } else {
            // A rejected gap causes one beep and one MsgWrong message with an Exclamation icon and
            // the window title. The gap stays open and keeps the focus.
            QCOMPARE(log.beeps, 1);
            QCOMPARE(log.messages.size(), 1);
            QCOMPARE(log.last().text, Common::MsgWrong);
            QCOMPARE(log.last().icon, MessageIcon::Exclamation);
            QCOMPARE(log.last().title, window->windowTitle());
            QVERIFY(box->isEnabled());
            QCOMPARE(box->text(), typed);
            QCOMPARE(focused(), box);
        }
    }

    // The same key can show different letters in different boxes. For example, "[" shows ö in
    // Text9 but ő in Text8 and in gap 3, Text9 leaves " and 0 as typed while Text8 turns " and :
    // into capitals, and Text23 shows the keys unchanged.
    void keysPerBox_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("5 Text9 [") << Exercise::E5 << "Text9" << "[" << "ö";
        QTest::newRow("5 Text8 [") << Exercise::E5 << "Text8" << "[" << "ő";
        QTest::newRow("5 gap [") << Exercise::E5 << "Text14(3)" << "[" << "ő";
        QTest::newRow("5 Text9 / - = ]") << Exercise::E5 << "Text9" << "/-=]" << "úőűü";
        QTest::newRow("5 Text9 no capitals, 0 stays") << Exercise::E5 << "Text9" << "\"0" << "\"0";
        QTest::newRow("5 Text8 capitals") << Exercise::E5 << "Text8" << "\":" << "ÁÉ";
        QTest::newRow("5 gap - 0") << Exercise::E5 << "Text14(10)" << "-0" << "üö";
        QTest::newRow("4 Text22 ' [") << Exercise::E4 << "Text22" << "'[" << "áő";
        QTest::newRow("4 gap ; \\") << Exercise::E4 << "Text14(6)" << ";\\" << "éű";
        QTest::newRow("4 Text23 untranslated") << Exercise::E4 << "Text23" << "'[" << "'[";
    }
    // No Start is clicked, because typing works before Start as textTypedBeforeStartIsKept shows.
    void keysPerBox()
    {
        QFETCH(Exercise, exercise);
        QFETCH(QString, box);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QWidget *window = openActive(exercise);
        QVERIFY(window);
        QLineEdit *target = edit(window, box);
        replaceText(target, keys);
        QCOMPARE(target->text(), shown);
    }

    void wordBoxTakesTabWithCaretAtEnd()
    {
        QWidget *window = openActive(Exercise::E4);
        QVERIFY(window);
        // Tab from gap 2 must land on Text22, the box after it in the E4 tab order.
        click(gap(window, 2));
        QTest::keyClick(focused(), Qt::Key_Tab);
        QLineEdit *word = edit(window, "Text22");
        QCOMPARE(focused(), word);
        // No selection and a caret at 5, the length of "barna", so typed keys edit the end of the
        // word. Backspace then ' turns barna into barná.
        QVERIFY(!word->hasSelectedText());
        QCOMPARE(word->cursorPosition(), 5);
        typeWithBackspace(word, "\b'");
        QCOMPARE(word->text(), QStringLiteral("barná"));
    }

    void tabOrder_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QStringList>("order");
        // Disabled buttons (the window's own go-to button) are passed over.
        QTest::newRow("4") << Exercise::E4
                           << QStringList{"Text14(0)", "Text14(1)", "Text14(2)", "Text22", "Text14(3)", "Text14(4)",
                                          "Text14(5)", "Text14(6)", "Text14(7)", "Command1", "Command12",
                                          "Command9", "Command5", "Command6", "Command8", "Command11", "Command10",
                                          "Text23", "Command3", "Command2", "Command13", "Command14", "Text14(0)"};
        // The Char button hands the focus straight back to the current gap.
        QTest::newRow("5") << Exercise::E5
                           << QStringList{"Text14(0)", "Text14(1)", "Text14(2)", "Text14(3)", "Text8", "Text14(4)",
                                          "Text9", "Text14(5)", "Text14(6)", "Text14(7)", "Text14(8)", "Text14(9)",
                                          "Text14(10)", "Text14(11)", "Command1", "Command12", "Command9",
                                          "Command5", "Command6", "Command7", "Command11", "Command10", "Command3",
                                          "Command2", "Text14(11)"};
    }
    // Each Tab moves on from whatever holds the focus, and the list ends on the widget the focus
    // cycles back to.
    void tabOrder()
    {
        QFETCH(Exercise, exercise);
        QFETCH(QStringList, order);
        QWidget *window = openActive(exercise);
        QVERIFY(window);
        click(button(window, "Command1"));
        // Command1 leaves the focus on the first listed gap, so the walk starts from a known
        // place.
        QCOMPARE(focused()->objectName(), order.first());
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(focused(), Qt::Key_Tab);
            // Char in 5 sends the focus on from the event loop.
            QTRY_COMPARE(focused()->objectName(), order[i]);
        }
        // In E5, passing Command13 while tabbing shows the hint line, even though the focus moved
        // straight on.
        if (exercise == Exercise::E5)
            QVERIFY(hintLine(window)->isVisible());
    }

    void focusMovesToNextOpenGap_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QList<int>>("closedBefore");
        QTest::addColumn<int>("closing");
        QTest::addColumn<int>("focusAfter");
        // The focus moves to the next open gap with a higher index, skips closed gaps and wraps to
        // 0. For example, in the fourth row gaps 6 and 7 are closed after 5, and 0 and 1 are
        // closed after the wrap, so gap 2 gets the focus.
        QTest::newRow("4: 7 wraps to 0") << Exercise::E4 << QList<int>{} << 7 << 0;
        QTest::newRow("4: 2 skips closed 3") << Exercise::E4 << QList<int>{3} << 2 << 4;
        QTest::newRow("4: 7 wraps past closed 0") << Exercise::E4 << QList<int>{0} << 7 << 1;
        QTest::newRow("4: 5 wraps to the only other") << Exercise::E4 << QList<int>{0, 1, 3, 4, 6, 7} << 5 << 2;
        QTest::newRow("4: 0 goes to 1") << Exercise::E4 << QList<int>{} << 0 << 1;
        QTest::newRow("5: 11 wraps to 0") << Exercise::E5 << QList<int>{} << 11 << 0;
        QTest::newRow("5: 3 skips closed 4") << Exercise::E5 << QList<int>{4} << 3 << 5;
        QTest::newRow("5: 10 wraps past 11, 0, 1") << Exercise::E5 << QList<int>{0, 1, 11} << 10 << 2;
    }
    // Gaps in closedBefore are closed first by clicking, so the move under test follows only the
    // closing gap.
    void focusMovesToNextOpenGap()
    {
        QFETCH(Exercise, exercise);
        QFETCH(QList<int>, closedBefore);
        QFETCH(int, closing);
        QFETCH(int, focusAfter);
        MessageLog log;
        QWidget *window = openActive(exercise);
        QVERIFY(window);
        click(button(window, "Command1"));
        for (int i : closedBefore)
            fillGap(window, exercise, i, Reach::Click);
        fillGap(window, exercise, closing, Reach::Click);
        QCOMPARE(focused(), gap(window, focusAfter));
        // Next now checks the gap that got the focus.
        fillGap(window, exercise, focusAfter, Reach::AlreadyThere);
    }

    // Enter or Next pressed from a word box checks the gap that last held the focus, not the gap
    // beside the word.
    void nextChecksLastFocusedGap()
    {
        MessageLog log;
        QWidget *window = openActive(Exercise::E4);
        QVERIFY(window);
        click(button(window, "Command1"));
        QLineEdit *word = edit(window, "Text22");
        click(gap(window, 1));
        type(gap(window, 1), "et");
        clickAtEnd(word);
        pressEnter(word); // from the word box: gap 1 is checked, not gap 3
        QVERIFY(!gap(window, 1)->isEnabled());
        QVERIFY(gap(window, 3)->isEnabled());
        // After gap 1 closes, the focus goes to gap 2, the next open gap; gap 3 is untouched.
        QCOMPARE(focused(), gap(window, 2));

        click(gap(window, 3));
        type(gap(window, 3), "t");
        clickAtEnd(word);
        pressEnter(word); // still "barna": wrong, back into gap 3
        QCOMPARE(log.beeps, 1);
        QCOMPARE(focused(), gap(window, 3));
        // Text22 becomes barná, and Next, clicked from the word box, checks gap 3 as the last
        // focused gap.
        clickAtEnd(word);
        typeWithBackspace(word, "\b'");
        click(button(window, "Command2"));
        QVERIFY(!gap(window, 3)->isEnabled());
        QCOMPARE(focused(), gap(window, 4));
    }

    void nextFromWordBoxInExercise5()
    {
        MessageLog log;
        QWidget *window = openActive(Exercise::E5);
        QVERIFY(window);
        // In E5, gap 4 follows Text8 and gap 5 follows Text9. Editing Text9 therefore cannot make
        // gap 4 right.
        click(button(window, "Command1"));
        click(gap(window, 4));
        type(gap(window, 4), "t");
        QLineEdit *text9 = edit(window, "Text9");
        clickAtEnd(text9);
        // Two Backspaces remove "om" from "Három", and m gives "Hárm", the word gap 5 needs before
        // "at".
        typeWithBackspace(text9, "\b\bm");
        pressEnter(text9); // checks gap 4 with Text8 unchanged: wrong
        QCOMPARE(log.beeps, 1);
        QCOMPARE(focused(), gap(window, 4));
        click(gap(window, 5));
        type(gap(window, 5), "at");
        clickAtEnd(text9);
        // Next from Text9 checks gap 5, the last focused gap. Gap 4 stays open, so the focus goes
        // on to gap 6.
        click(button(window, "Command2"));
        QVERIFY(!gap(window, 5)->isEnabled());
        QVERIFY(gap(window, 4)->isEnabled());
        QCOMPARE(focused(), gap(window, 6));
    }

    // solution is the text expected after MsgSolutionIs. wordBox is just a box clicked to take the
    // focus away from the gap.
    void solutionPerGap_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("wordBox");
        QTest::addColumn<QString>("solution");
        QTest::newRow("4/0") << Exercise::E4 << 0 << "Text22" << "at";
        QTest::newRow("4/1") << Exercise::E4 << 1 << "Text22" << "et";
        QTest::newRow("4/3") << Exercise::E4 << 3 << "Text22" << "'t";
        QTest::newRow("4/4") << Exercise::E4 << 4 << "Text22" << "et";
        QTest::newRow("4/5") << Exercise::E4 << 5 << "Text22" << "at";
        QTest::newRow("4/7") << Exercise::E4 << 7 << "Text22" << "at";
        QTest::newRow("5/0") << Exercise::E5 << 0 << "Text8" << "-et";
        QTest::newRow("5/2") << Exercise::E5 << 2 << "Text9" << "-ban";
        QTest::newRow("5/3") << Exercise::E5 << 3 << "Text8" << "-ben";
        QTest::newRow("5/4") << Exercise::E5 << 4 << "Text8" << "zsemlét";
        QTest::newRow("5/5") << Exercise::E5 << 5 << "Text9" << "Hármat";
        QTest::newRow("5/8") << Exercise::E5 << 8 << "Text8" << "-on";
        QTest::newRow("5/10") << Exercise::E5 << 10 << "Text9" << "-t";
        QTest::newRow("5/11") << Exercise::E5 << 11 << "Text9" << "-at";
    }
    // Solution shows the answer for the gap that was current even though a word box held the
    // focus. The message is Information, the focus returns to the gap, and the gap stays open.
    void solutionPerGap()
    {
        QFETCH(Exercise, exercise);
        QFETCH(int, index);
        QFETCH(QString, wordBox);
        QFETCH(QString, solution);
        MessageLog log;
        QWidget *window = openActive(exercise);
        QVERIFY(window);
        click(button(window, "Command1"));
        click(gap(window, index));
        clickAtEnd(edit(window, wordBox)); // the gap stays the current one
        click(button(window, "Command14"));
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.last().text, Common::MsgSolutionIs + solution);
        QCOMPARE(log.last().icon, MessageIcon::Information);
        QCOMPARE(log.last().title, window->windowTitle());
        QCOMPARE(focused(), gap(window, index));
        QVERIFY(gap(window, index)->isEnabled());
    }

    // focusAfter is the lowest gap left open. For example, with gaps 0 to 2 closed the focus goes
    // to gap 3.
    void startAgainDuringFirstRun_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QList<int>>("closed");
        QTest::addColumn<int>("focusAfter");
        QTest::newRow("4, 0 open") << Exercise::E4 << QList<int>{2} << 0;
        QTest::newRow("4, 0 closed") << Exercise::E4 << QList<int>{0} << 1;
        QTest::newRow("4, 0 to 2 closed") << Exercise::E4 << QList<int>{0, 1, 2} << 3;
        QTest::newRow("5, 0 and 1 closed") << Exercise::E5 << QList<int>{1, 0} << 2;
    }
    // Clicking Command1 a second time during the first run keeps the closed gaps closed, keeps the
    // &Start label and moves the focus to the lowest open gap, even though gap 6 was focused.
    void startAgainDuringFirstRun()
    {
        QFETCH(Exercise, exercise);
        QFETCH(QList<int>, closed);
        QFETCH(int, focusAfter);
        MessageLog log;
        QWidget *window = openActive(exercise);
        QVERIFY(window);
        QPushButton *start = button(window, "Command1");
        click(start);
        for (int i : closed)
            fillGap(window, exercise, i, Reach::Click);
        click(gap(window, 6));
        click(start);
        QCOMPARE(start->text(), QStringLiteral("&Start"));
        QCOMPARE(focused(), gap(window, focusAfter));
        for (int i : closed)
            QVERIFY(!gap(window, i)->isEnabled());
        // The run goes on: the remaining gaps end it.
        for (int i = 0; i < gapCount(exercise); ++i)
            if (!closed.contains(i))
                fillGap(window, exercise, i, Reach::Click);
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.last().text, Common::MsgAccomplished);
    }

    // mnuHow shows an Information message and gives the focus back to the last gap, here gap 2,
    // even though Text22 had been clicked.
    void howToFocus()
    {
        MessageLog log;
        QWidget *window = openActive(Exercise::E4);
        QVERIFY(window);
        click(button(window, "Command1"));
        click(gap(window, 2));
        clickAtEnd(edit(window, "Text22"));
        action(window, "mnuHow")->trigger();
        QCOMPARE(log.last().icon, MessageIcon::Information);
        QCOMPARE(focused(), gap(window, 2));

        // Once every gap is closed, the focus sits on Command1. The test then clicks Command3 and
        // opens E4 anew for the second half.
        fillAll(window, Exercise::E4);
        QCOMPARE(focused(), button(window, "Command1"));
        click(button(window, "Command3"));
        window = openActive(Exercise::E4);
        QVERIFY(window);
        click(button(window, "Command1"));
        fillAll(window, Exercise::E4);
        clickAtEnd(edit(window, "Text22"));
        log.clear();
        action(window, "mnuHow")->trigger();
        QCOMPARE(log.messages.size(), 1);
        // With no open gap left, mnuHow leaves the focus in Text22.
        QCOMPARE(focused(), edit(window, "Text22")); // every gap closed: the focus stays
    }

    // In E4, each click on Command13 toggles the hint line and hands the focus back to the current
    // gap at once, so plain QCOMPARE suffices.
    void charButtonOn4()
    {
        MessageLog log;
        QWidget *window = openActive(Exercise::E4);
        QVERIFY(window);
        QPushButton *charButton = button(window, "Command13");
        click(button(window, "Command1"));
        click(gap(window, 2));
        click(charButton);
        QVERIFY(hintLine(window)->isVisible());
        QCOMPARE(focused(), gap(window, 2));
        click(charButton);
        QVERIFY(!hintLine(window)->isVisible());
        QCOMPARE(focused(), gap(window, 2));

        // With every gap closed there is no gap to return to, so the focus stays on Command13.
        fillAll(window, Exercise::E4);
        click(charButton);
        QVERIFY(hintLine(window)->isVisible());
        QCOMPARE(focused(), charButton);
    }

    // In E5 the focus comes back to the gap later, from the event loop, so these checks poll with
    // QTRY_COMPARE.
    void charButtonOn5ReactsToFocus()
    {
        MessageLog log;
        QWidget *window = openActive(Exercise::E5);
        QVERIFY(window);
        QPushButton *charButton = button(window, "Command13");
        QVERIFY(!hintLine(window)->isVisible());
        click(button(window, "Command1"));
        click(gap(window, 3));
        click(charButton);
        QVERIFY(hintLine(window)->isVisible());
        QTRY_COMPARE(focused(), gap(window, 3));
        click(charButton);
        QVERIFY(!hintLine(window)->isVisible());
        QTRY_COMPARE(focused(), gap(window, 3));

        // After all gaps close, a click leaves the focus on Command13, so the next click gives the
        // button no new focus.
        fillAll(window, Exercise::E5);
        click(charButton);
        QVERIFY(hintLine(window)->isVisible());
        QCOMPARE(focused(), charButton);
        click(charButton); // the focus never left the button: nothing toggles
        QVERIFY(hintLine(window)->isVisible());
    }
};

// QTEST_MAIN creates the QApplication and runs every private slot. The moc include is needed
// because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(TestGapTexts)
#include "test_gap_texts.moc"
