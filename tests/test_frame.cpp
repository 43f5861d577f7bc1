// What all eight exercise windows share: opening, captions, navigation, menus,
// How-to texts, the Char button and Enter.
#include "platform/pointer.h"
#include "platform/randomsource.h"
#include "platform/topmost.h"
#include "shell/common.h"
#include "support/program.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace k04d;
using namespace k04d::test;

Q_DECLARE_METATYPE(k04d::Exercise)

namespace {

// Each row gives a window's object name, the caption suffix added after kBase, the go-to button
// that points at the window itself (disabled while it is open) and the label that holds the Char
// hint line.
struct WindowFacts {
    const char *name;
    const char *suffix;
    const char *ownGoTo;
    const char *hintLine;
};
// Indexed by static_cast<int>(Exercise), so the rows must follow the enum order 1a, 1b, 2a, 2b,
// 2c, 3, 4, 5. Only 1a's suffix has no closing full stop, and windows 4 and 5 keep their hint line
// in Label3 rather than Label6.
const WindowFacts kFacts[] = {
    {"k04d1a", ": 1/a", "Command12", "Label6"}, {"k04d1b", ": 1/b.", "Command10", "Label6"},
    {"k04d2a", ": 2/a.", "Command5", "Label6"}, {"k04d2b", ": 2/b.", "Command11", "Label6"},
    {"k04d2c", ": 2/c.", "Command12", "Label6"}, {"k04d3", ": 3.", "Command6", "Label6"},
    {"k04d4", ": 4.", "Command7", "Label3"},     {"k04d5", ": 5.", "Command8", "Label3"},
};
// Go-to buttons of each window, by target exercise.
const char *const kGoTo1a[] = {"Command12", "Command9", "Command5", "Command10", "Command11", "Command6", "Command7", "Command8"};
// Each go-to table is indexed by the target exercise. The entry at a window's own index is its
// ownGoTo button in kFacts; for example, kGoTo1b[1] is "Command10", 1b's own.
const char *const kGoTo1b[] = {"Command9", "Command10", "Command5", "Command11", "Command12", "Command6", "Command7", "Command8"};
// Shared by windows 2a to 5. The same object name leads to different targets in different windows:
// "Command10" opens 2b from 1a but 1a from every window in this table. reopeningStartsAfresh
// relies on this.
const char *const kGoToOthers[] = {"Command10", "Command9", "Command5", "Command11", "Command12", "Command6", "Command7", "Command8"};

// Chooses the table by the source window, then the entry by the target. Example: from 2b to 1a it
// returns kGoToOthers[0], which is "Command10".
const char *goToButton(Exercise from, Exercise to)
{
    const int target = static_cast<int>(to);
    if (from == Exercise::E1a)
        return kGoTo1a[target];
    if (from == Exercise::E1b)
        return kGoTo1b[target];
    return kGoToOthers[target];
}

// The bare caption is the main menu's ("alap"). Each exercise window appends its suffix from
// kFacts, giving for example "  Kvatoli!  ---  4. lecke: 2/b.".
const QString kBase = QStringLiteral("  Kvatoli!  ---  4. lecke");

// Adds one data row per exercise, named by the window's object name, for tests that take only the
// exercise.
void addExerciseRows()
{
    QTest::addColumn<Exercise>("exercise");
    for (Exercise e : kAllExercises)
        QTest::newRow(kFacts[static_cast<int>(e)].name) << e;
}

// Activation lets key clicks reach the window's focus widget. If activation fails, the test only
// logs a warning and carries on, so later key checks may fail instead.
QWidget *openActive(Exercise exercise)
{
    QWidget *window = openExercise(exercise);
    if (window) {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window))
            qWarning("window did not become active");
    }
    return window;
}

// What a learner sees after pressing a button of a freshly opened window, by
// mouse or by its access key: where the focus is, the last message, the hint line.
QString afterPressing(Exercise exercise, const QString &name, bool started, bool byAccessKey)
{
    // Both presses of one button run in a fresh program, so the mouse result and the access-key
    // result start from the same state.
    resetProgram();
    // The same seed in both runs gives the same item order, so the messages in the two summaries
    // can match word for word.
    seedRandom(4);
    MessageLog log;
    QWidget *w = openActive(exercise);
    // Solution and Next stay disabled until Start ("Command1") is clicked, so their rows need
    // started set.
    if (started)
        click(button(w, QStringLiteral("Command1")));
    QPushButton *target = button(w, name);
    if (byAccessKey) {
        // QKeySequence::mnemonic reads the letter after '&' in the caption. For "&Start" that is
        // S, which is sent with Alt to the current focus widget.
        const QKeySequence key = QKeySequence::mnemonic(target->text());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key[0].key()), Qt::AltModifier);
        QTest::qWait(300); // anything the click set going runs
    } else {
        click(target);
    }
    // The summary string holds only the focus widget's name, the last message text and whether the
    // hint line is shown. Any difference in these makes the two presses compare unequal.
    const QWidget *focus = QApplication::focusWidget();
    const QLabel *hint = control<QLabel>(w, QString::fromLatin1(kFacts[static_cast<int>(exercise)].hintLine));
    return QStringLiteral("focus %1, message \"%2\", hint %3")
        .arg(focus ? focus->objectName() : QStringLiteral("none"), log.lastText(),
             hint->isVisibleTo(w) ? QStringLiteral("shown") : QStringLiteral("hidden"));
}

} // namespace

class TestFrame : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function and every data row, so no window, setting or message carries
    // over between them.
    void init() { resetProgram(); }

    // An access key presses its button and leaves the focus where a click would.
    void accessKeyActsAsAClick_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("started");
        for (Exercise e : kAllExercises) {
            const char *window = kFacts[static_cast<int>(e)].name;
            // By enum order the first five exercises (1a to 2c) are the drills.
            const bool drill = static_cast<int>(e) <= static_cast<int>(Exercise::E2c);
            // The Solution button is "Command15" in the drills and "Command14" in windows 3 to 5.
            const QString solution = QLatin1String(drill ? "Command15" : "Command14");
            QTest::addRow("%s Start", window) << e << QStringLiteral("Command1") << false;
            // Char shares C with the go-to button "2c": only in 2c, where that one is
            // disabled, does the key press Char; elsewhere it moves between the two.
            if (e == Exercise::E2c) {
                QTest::addRow("%s Char", window) << e << QStringLiteral("Command13") << false;
                QTest::addRow("%s Char after Start", window) << e << QStringLiteral("Command13") << true;
            }
            QTest::addRow("%s Solution", window) << e << solution << true;
            QTest::addRow("%s Next", window) << e << QStringLiteral("Command2") << true;
            // Only drills have Plus. In 2a, 2b and 2c it is "Command14", the object name that
            // means Solution in windows 3 to 5; in 1a it is "Command16".
            if (drill)
                QTest::addRow("%s Plus", window) << e << QString::fromLatin1(e == Exercise::E1a ? "Command16" : "Command14")
                                                 << false;
        }
    }

    void accessKeyActsAsAClick()
    {
        QFETCH(Exercise, exercise);
        QFETCH(QString, button);
        QFETCH(bool, started);
        // Both calls reset the program, so the mouse press has no effect on the key press that
        // follows.
        const QString byMouse = afterPressing(exercise, button, started, false);
        const QString byKey = afterPressing(exercise, button, started, true);
        QCOMPARE(byKey, byMouse);
    }

    void opensCentredTopmostWithItsCaption_data() { addExerciseRows(); }
    void opensCentredTopmostWithItsCaption()
    {
        QFETCH(Exercise, exercise);
        const WindowFacts &facts = kFacts[static_cast<int>(exercise)];
        QWidget *window = openExercise(exercise);
        QVERIFY(window);
        // Only the background "hatter" and the new window are visible; the main menu "alap" is
        // hidden while an exercise is open.
        QCOMPARE(visibleWindowNames(), (QStringList{QStringLiteral("hatter"), QString::fromLatin1(facts.name)}));
        QCOMPARE(window->windowTitle(), kBase + QString::fromLatin1(facts.suffix));
        QCOMPARE(Common::Title, window->windowTitle());
        QVERIFY(isTopmost(window));
        QVERIFY(control<QAction>(window, QStringLiteral("mnuOntop"))->isChecked());
        // 9210 × 5880 twips, widened to 9255 for the go-to buttons "2b" and "5".
        QCOMPARE(static_cast<QMainWindow *>(window)->centralWidget()->size(), QSize(617, 392));
        const QPoint centre = window->screen()->geometry().center();
        // One pixel either way allows for rounding when the frame's width or height is odd.
        QVERIFY(qAbs(window->frameGeometry().center().x() - centre.x()) <= 1);
        QVERIFY(qAbs(window->frameGeometry().center().y() - centre.y()) <= 1);
        // The title bar offers only the close button: no maximize and no minimize.
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));

        // Load state of the frame.
        QCOMPARE(button(window, QStringLiteral("Command1"))->text(), QStringLiteral("&Start"));
        // Load state: Next and Solution are disabled, the hint line is hidden and the button that
        // would reopen this same window is disabled.
        QVERIFY(!button(window, QStringLiteral("Command2"))->isEnabled());
        QVERIFY(!button(window, QString::fromLatin1(exercise >= Exercise::E3 ? "Command14" : "Command15"))->isEnabled());
        QVERIFY(!control<QLabel>(window, QString::fromLatin1(facts.hintLine))->isVisible());
        QVERIFY(!button(window, QString::fromLatin1(facts.ownGoTo))->isEnabled());
    }

    void goToButtonsOpenTheirExercise_data()
    {
        QTest::addColumn<Exercise>("from");
        QTest::addColumn<Exercise>("to");
        // Every ordered pair of different exercises, 8 × 7 = 56 rows, so every go-to button of
        // every window is exercised.
        for (Exercise from : kAllExercises)
            for (Exercise to : kAllExercises)
                if (from != to)
                    QTest::addRow("%s to %s", kFacts[static_cast<int>(from)].name, kFacts[static_cast<int>(to)].name) << from << to;
    }
    void goToButtonsOpenTheirExercise()
    {
        QFETCH(Exercise, from);
        QFETCH(Exercise, to);
        QWidget *window = openExercise(from);
        QPushButton *go = button(window, QString::fromLatin1(goToButton(from, to)));
        QVERIFY(go->isEnabled());
        click(go);
        // Runs pending deferred deletions before the visible windows are listed, so the list
        // reflects the window change.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const WindowFacts &target = kFacts[static_cast<int>(to)];
        QCOMPARE(visibleWindowNames(), (QStringList{QStringLiteral("hatter"), QString::fromLatin1(target.name)}));
        QCOMPARE(visibleWindow(QString::fromLatin1(target.name))->windowTitle(), kBase + QString::fromLatin1(target.suffix));
    }

    void goToCaptions()
    {
        QWidget *window = openExercise(Exercise::E2b);
        // Captions indexed by target, with the access key marked by '&'. In 2b, its own button is
        // "&2b".
        const char *captions[] = {"&1a", "1&b", "2&a", "&2b", "2&c", "&3", "&4", "&5"};
        for (Exercise to : kAllExercises)
            QCOMPARE(button(window, QString::fromLatin1(goToButton(Exercise::E2b, to)))->text(),
                     QString::fromLatin1(captions[static_cast<int>(to)]));
    }

    // Going 1a → 2b → 1a must give a 1a in load state: Start enabled, Next disabled and the answer
    // box Text1 empty, even though Start had been clicked before.
    void reopeningStartsAfresh()
    {
        QWidget *window = openExercise(Exercise::E1a);
        click(button(window, QStringLiteral("Command1")));
        QVERIFY(button(window, QStringLiteral("Command2"))->isEnabled());
        click(button(window, QStringLiteral("Command10"))); // to 2b
        QWidget *other = visibleWindow(QStringLiteral("k04d2b"));
        QVERIFY(other);
        click(button(other, QStringLiteral("Command10"))); // back to 1a
        window = visibleWindow(QStringLiteral("k04d1a"));
        QVERIFY(window);
        QCOMPARE(window->windowTitle(), kBase + QStringLiteral(": 1/a"));
        QVERIFY(button(window, QStringLiteral("Command1"))->isEnabled());
        QVERIFY(!button(window, QStringLiteral("Command2"))->isEnabled());
        QCOMPARE(edit(window, QStringLiteral("Text1"))->text(), QString());
    }

    void closeReturnsToTheMainMenu_data() { addExerciseRows(); }
    void closeReturnsToTheMainMenu()
    {
        QFETCH(Exercise, exercise);
        QWidget *window = openExercise(exercise);
        QCOMPARE(button(window, QStringLiteral("Command3"))->text(), QStringLiteral("Clos&e"));
        click(button(window, QStringLiteral("Command3")));
        // Close brings the main menu back, unlike the title-bar close below, which leaves only the
        // background.
        QCOMPARE(visibleWindowNames(), (QStringList{QStringLiteral("alap"), QStringLiteral("hatter")}));
        QCOMPARE(visibleWindow(QStringLiteral("alap"))->windowTitle(), kBase);
    }

    void titleBarCloseLeavesOnlyTheBackground()
    {
        QWidget *window = openExercise(Exercise::E3);
        window->close();
        QCOMPARE(visibleWindowNames(), QStringList{QStringLiteral("hatter")});
    }

    void escapeClosesNothing()
    {
        QWidget *window = openActive(Exercise::E2a);
        // Escape goes to the focused control, or to the window if none has focus; a window that
        // stays visible shows nothing is bound to Escape.
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
        QVERIFY(window->isVisible());
    }

    void onTopToggles()
    {
        QWidget *window = openExercise(Exercise::E4);
        QAction *onTop = control<QAction>(window, QStringLiteral("mnuOntop"));
        const QPoint where = window->pos();
        // Switching off keeps the window visible and in place. Common::OnTopResult is expected to
        // be 1 afterwards.
        onTop->trigger();
        QVERIFY(!onTop->isChecked());
        QVERIFY(!isTopmost(window));
        QVERIFY(window->isVisible());
        QCOMPARE(window->pos(), where);
        QCOMPARE(Common::OnTopResult, 1);
        onTop->trigger();
        QVERIFY(onTop->isChecked());
        QVERIFY(isTopmost(window));
        QVERIFY(window->isVisible());
        // The next window starts topmost again.
        click(button(window, QStringLiteral("Command8")));
        QWidget *next = visibleWindow(QStringLiteral("k04d5"));
        QVERIFY(isTopmost(next));
        QVERIFY(control<QAction>(next, QStringLiteral("mnuOntop"))->isChecked());
    }

    void howToTexts_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QString>("text");
        // The texts are built from blocks A to F joined by CRLF pairs. B and D, which name the
        // Next button, belong to 1b, 3 and 5; C and D, which mention gaps, belong to 4 and 5; only
        // 3 has the picture paragraph E.
        const QString A = QStringLiteral("Click the \"Start\" button and put your solution. Then press the \"Enter\" key. Go on.");
        const QString B = QStringLiteral("Click the \"Start\" button and put your solution. Then click on the \"Next\" button or press the \"Enter\" key. Go on.");
        const QString C = QStringLiteral("Click the \"Start\" button and put your solution in any of the gaps. Then press the \"Enter\" key. Go on.");
        const QString D = QStringLiteral("Click the \"Start\" button and put your solution in any of the gaps. Then click on the \"Next\" button or press the \"Enter\" key. Go on.");
        const QString E = QStringLiteral("If you want to see the main words to be used in the sentence, click the picture.");
        const QString F = QStringLiteral("If you want to see how to type the special Hungarian characters (á, é etc.) on an English keyboard, click the \"Char\" button. If you want that information to desappear, click again.");
        const QString NL = QStringLiteral("\r\n");
        QTest::newRow("1a ends with two line breaks") << Exercise::E1a << A + NL + NL + F + NL + NL;
        QTest::newRow("1b") << Exercise::E1b << B + NL + NL + F;
        QTest::newRow("2a") << Exercise::E2a << A + NL + NL + F;
        QTest::newRow("2b") << Exercise::E2b << A + NL + NL + F;
        QTest::newRow("2c") << Exercise::E2c << A + NL + NL + F;
        QTest::newRow("3 has three paragraphs") << Exercise::E3 << B + NL + NL + E + NL + NL + F;
        QTest::newRow("4") << Exercise::E4 << C + NL + NL + F;
        QTest::newRow("5") << Exercise::E5 << D + NL + NL + F;
    }
    void howToTexts()
    {
        QFETCH(Exercise, exercise);
        QFETCH(QString, text);
        MessageLog log;
        QWidget *window = openExercise(exercise);
        control<QAction>(window, QStringLiteral("mnuHow"))->trigger();
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.last().text, text);
        // The How-to box carries the window's own caption as its title.
        QCOMPARE(log.last().title, window->windowTitle());
        QCOMPARE(log.last().icon, MessageIcon::Information);
    }

    void aboutFromAnExerciseWindow_data() { addExerciseRows(); }
    void aboutFromAnExerciseWindow()
    {
        QFETCH(Exercise, exercise);
        QWidget *window = openExercise(exercise);
        // Set before triggering About. With this value the "sobre" window is expected to show
        // Command1 at once with Timer1 stopped, while the exercise window stays visible, enabled
        // and with the arrow pointer.
        Common::AboutSeen = 1;
        control<QAction>(window, QStringLiteral("mnuAbout"))->trigger();
        QWidget *about = visibleWindow(QStringLiteral("sobre"));
        QVERIFY(about);
        QVERIFY(button(about, QStringLiteral("Command1"))->isVisible());
        QVERIFY(!control<QTimer>(about, QStringLiteral("Timer1"))->isActive());
        QCOMPARE(pointerOf(window), Pointer::Arrow);
        QVERIFY(window->isVisible() && window->isEnabled());
    }

    void enterWithNextDisabledDoesNothing_data() { addExerciseRows(); }
    void enterWithNextDisabledDoesNothing()
    {
        QFETCH(Exercise, exercise);
        MessageLog log;
        QWidget *window = openActive(exercise);
        QWidget *focused = window->focusWidget();
        QVERIFY(focused);
        // Before Start, Next is disabled. Return must then produce no message and no beep, and
        // must not close the window.
        QTest::keyClick(focused, Qt::Key_Return);
        QVERIFY(log.messages.isEmpty());
        QCOMPARE(log.beeps, 0);
        QVERIFY(window->isVisible());
    }

    void hintLineText_data() { addExerciseRows(); }
    void hintLineText()
    {
        QFETCH(Exercise, exercise);
        QWidget *window = openActive(exercise);
        auto *line = control<QLabel>(window, QString::fromLatin1(kFacts[static_cast<int>(exercise)].hintLine));
        // Every window shows the same hint text; only the label's name differs (Label6 or Label3).
        QCOMPARE(line->text(), QStringLiteral("á  ( ' );  é ( ; );  í ( ` );  ó ( = );  ö ( 0 );  ő ( [ );  ú ( ] );  ü ( - );  ű ( \\ )"));
        QPushButton *charButton = button(window, QStringLiteral("Command13"));
        QCOMPARE(charButton->text(), QStringLiteral("&Char"));
        click(charButton);
        QVERIFY(line->isVisible());
        // Start does not touch it.
        click(button(window, QStringLiteral("Command1")));
        QVERIFY(line->isVisible());
    }

    void charButtonFocusRules_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QString>("focusAfterShow");
        QTest::addColumn<QString>("focusAfterHide");
        // Where the focus goes after Char shows and then hides the hint line. In 1a and 1b it goes
        // to the answer box Text2 both times. In 2a to 2c it stays on Char. In 3 it goes to Text1
        // only on showing. In 4 and 5 it goes to the first gap, Text14(0).
        QTest::newRow("1a: answer box") << Exercise::E1a << "Text2" << "Text2";
        QTest::newRow("1b: answer box") << Exercise::E1b << "Text2" << "Text2";
        QTest::newRow("2a: stays") << Exercise::E2a << "Command13" << "Command13";
        QTest::newRow("2b: stays") << Exercise::E2b << "Command13" << "Command13";
        QTest::newRow("2c: stays") << Exercise::E2c << "Command13" << "Command13";
        QTest::newRow("3: answer box only when shown") << Exercise::E3 << "Text1" << "Command13";
        QTest::newRow("4: current gap") << Exercise::E4 << "Text14(0)" << "Text14(0)";
        QTest::newRow("5: current gap") << Exercise::E5 << "Text14(0)" << "Text14(0)";
    }
    void charButtonFocusRules()
    {
        QFETCH(Exercise, exercise);
        QFETCH(QString, focusAfterShow);
        QFETCH(QString, focusAfterHide);
        QWidget *window = openActive(exercise);
        auto *line = control<QLabel>(window, QString::fromLatin1(kFacts[static_cast<int>(exercise)].hintLine));
        QPushButton *charButton = button(window, QStringLiteral("Command13"));
        click(charButton);
        QVERIFY(line->isVisible());
        // In 5 the focus moves on from the event loop, after the screen reader has heard of it.
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), focusAfterShow);
        click(charButton);
        QVERIFY(!line->isVisible());
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), focusAfterHide);
    }

    void enterOnTheCharButtonPressesItAgain()
    {
        QWidget *window = openActive(Exercise::E2b);
        auto *line = control<QLabel>(window, QStringLiteral("Label6"));
        QPushButton *charButton = button(window, QStringLiteral("Command13"));
        click(charButton);
        QVERIFY(line->isVisible());
        QVERIFY(charButton->hasFocus());
        // Char keeps the focus in 2b, so Return on it presses Char a second time and hides the
        // line.
        QTest::keyClick(charButton, Qt::Key_Return);
        QVERIFY(!line->isVisible());
    }

    void charButtonOfExercise5ReactsToTheFocus()
    {
        QWidget *window = openActive(Exercise::E5);
        auto *line = control<QLabel>(window, QStringLiteral("Label3"));
        QPushButton *charButton = button(window, QStringLiteral("Command13"));
        // In 5, giving the Char button focus alone toggles the line, as a click would. The focus
        // then moves on to the first gap, so the second setFocus is a fresh focus-in that hides
        // the line.
        charButton->setFocus(Qt::TabFocusReason);
        QVERIFY(line->isVisible());
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Text14(0)"));
        charButton->setFocus(Qt::TabFocusReason);
        QVERIFY(!line->isVisible());
    }
};

QTEST_MAIN(TestFrame)
#include "test_frame.moc"
