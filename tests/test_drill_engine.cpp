// The drill shared by exercises 1a to 2c, played through the real windows:
// its states, answer checks, log, Solution, end of run, Restart and Plus.

#include "support/drillplay.h"
#include "platform/randomsource.h"
#include "shell/common.h"

#include <QLabel>
#include <QtTest>

using namespace k04d;
using namespace k04d::test;

// Each test drives a real drill window for one exercise, clicking its Start, Next, Solution and
// Plus buttons and typing into its question and answer boxes through the drillplay helpers. It
// then checks button captions and enabled state, which widget has focus, the box contents and the
// log text. The log gains the item's answer followed by "; " for each accepted answer. A
// MessageLog records the message boxes and beeps raised while it exists, so each test creates one
// just before the actions it means to judge. The declared metatype lets QTest carry an Exercise
// value in a data column, and addDrillRows supplies the rows that most data-driven tests share.
Q_DECLARE_METATYPE(k04d::Exercise)

class TestDrillEngine : public QObject
{
    Q_OBJECT

private:
    // Must be called from a _data slot: it adds the single "exercise" column and one row for each
    // of 1a, 1b, 2a, 2b and 2c, so a test using it runs five times.
    void addDrillRows()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::newRow("1a") << Exercise::E1a;
        QTest::newRow("1b") << Exercise::E1b;
        QTest::newRow("2a") << Exercise::E2a;
        QTest::newRow("2b") << Exercise::E2b;
        QTest::newRow("2c") << Exercise::E2c;
    }

    // The prompts a normal run may draw, found by promptsOf from the drill's normalSize; tests
    // check the question box against this list, not against one fixed prompt.
    static QStringList normalPrompts(const DrillCase &drill) { return promptsOf(drill, drill.normalSize); }

    // The widget with keyboard focus across the whole application; tests compare it with a box or
    // button to check where Enter and typing will go next.
    static QWidget *focused() { return QApplication::focusWidget(); }

private slots:
    // Runs before every test: resetProgram first, then the random source is seeded with 4, so the
    // item drawn at each step repeats from run to run.
    void init()
    {
        resetProgram();
        seedRandom(4);
    }

    void readyStateAfterLoad_data() { addDrillRows(); }
    void readyStateAfterLoad()
    {
        QFETCH(Exercise, exercise);
        const DrillCase drill = drillCase(exercise);
        // QVERIFY(w) stops the test at once if openActive gives no window, before any call on a
        // null pointer.
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        QCOMPARE(startButton(w)->text(), QStringLiteral("&Start"));
        QVERIFY(startButton(w)->isEnabled());
        QVERIFY(!nextButton(w)->isEnabled());
        QVERIFY(!solutionButton(w)->isEnabled());
        // In the ready state the Plus button and its invitation label are both on show; Plus hides
        // them both.
        QVERIFY(button(w, drill.plusButton)->isVisible());
        QVERIFY(control<QLabel>(w, drill.invitation)->isVisible());
        QVERIFY(questionBox(w)->text().isEmpty());
        QVERIFY(answerBox(w)->text().isEmpty());
        QVERIFY(logText(w).isEmpty());
    }

    void startRunsTheNormalVariant_data() { addDrillRows(); }
    void startRunsTheNormalVariant()
    {
        QFETCH(Exercise, exercise);
        const DrillCase drill = drillCase(exercise);
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        click(startButton(w));
        QVERIFY(!startButton(w)->isEnabled());
        QVERIFY(nextButton(w)->isEnabled());
        QVERIFY(solutionButton(w)->isEnabled());
        // The prompt shown must belong to the normal list, which shows that Start did not begin
        // the extended run.
        QVERIFY(normalPrompts(drill).contains(questionBox(w)->text()));
        QVERIFY(answerBox(w)->text().isEmpty());
        QCOMPARE(focused(), answerBox(w));
        // Plus stays on offer while the normal run goes on.
        QVERIFY(button(w, drill.plusButton)->isVisible());
    }

    void enterBeforeStartDoesNothing_data() { addDrillRows(); }
    void enterBeforeStartDoesNothing()
    {
        QFETCH(Exercise, exercise);
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        // Created after the window opens, so only messages and beeps caused by the two Enter
        // presses below are counted.
        MessageLog log;
        answerBox(w)->setFocus();
        type(answerBox(w), QStringLiteral("x"));
        pressEnter(answerBox(w));
        pressEnter(questionBox(w));
        QVERIFY(log.messages.isEmpty());
        QCOMPARE(log.beeps, 0);
        // The typed "x" is kept, so Enter before Start neither checks nor clears the box.
        QCOMPARE(answerBox(w)->text(), QStringLiteral("x"));
        QVERIFY(logText(w).isEmpty());
        QVERIFY(startButton(w)->isEnabled());
    }

    // Answers the learner might give that the check turns down.
    void wrongAnswers_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        // Columns: prompt is the item to play until, and question and answer are what is typed
        // into the two boxes. In the first row the word is left unchanged and the ending is left
        // out.
        QTest::newRow("empty answer box") << Exercise::E1b << "asztal" << "asztal" << "";
        QTest::newRow("both boxes empty") << Exercise::E2b << "egy" << "" << "";
        QTest::newRow("capital in the ending") << Exercise::E1b << "asztal" << "asztal" << "Ra";
        QTest::newRow("small initial") << Exercise::E1b << "Budapest" << "budapest" << "re";
        QTest::newRow("blank inside the ending") << Exercise::E2c << "nagy" << "nagy" << "o t";
        QTest::newRow("blank inside the word") << Exercise::E2b << "hat" << "ha t" << "ot";
        QTest::newRow("stem not changed") << Exercise::E2b << "hét" << "hét" << "et";
        QTest::newRow("answer of another item") << Exercise::E2c << "szép" << "új" << "at";
    }
    void wrongAnswers()
    {
        QFETCH(Exercise, exercise);
        QFETCH(QString, prompt);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        const DrillCase drill = drillCase(exercise);
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        click(startButton(w));
        // playUntil answers items until the given prompt is on display; if the prompt never comes
        // up the test fails here rather than judging the wrong item.
        QVERIFY(playUntil(drill, w, prompt));
        // Snapshot taken so the test can show below that a wrong answer adds nothing to the log.
        const QString logBefore = logText(w);

        MessageLog log;
        enterBoxes(drill, w, question, answer);
        QCOMPARE(questionBox(w)->text(), question);
        QCOMPARE(answerBox(w)->text(), answer);
        pressEnter(answerBox(w));
        QCOMPARE(log.beeps, 1);
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.last().text, QStringLiteral("Sorry, it's wrong. Try again. Pay attention to the spelling too."));
        QCOMPARE(log.last().icon, MessageIcon::Exclamation);
        // A wrong answer is titled with the window's own title, whereas Solution uses
        // Common::Title.
        QCOMPARE(log.last().title, w->windowTitle());
        QCOMPARE(logText(w), logBefore);
        QCOMPARE(questionBox(w)->text(), question);
        QCOMPARE(answerBox(w)->text(), answer);
        QVERIFY(nextButton(w)->isEnabled());

        // The item stays: putting it right now is accepted.
        const QString expected = answerOf(drill.items, prompt);
        // Putting the whole answer in the answer box and leaving the question box empty is one of
        // the accepted forms, so this works whatever the split of the wrong answer was.
        enterBoxes(drill, w, QString(), expected);
        // Enter goes to whichever box enterBoxes left focused.
        pressEnter(focused());
        QCOMPARE(logText(w), logBefore + expected + "; ");
    }

    // What the check accepts: both boxes trimmed of blanks and joined.
    void acceptedForms_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QString>("answer");
        // The boxes are trimmed and then joined. For example, "asztal" + "  ra " becomes "asztal"
        // + "ra" = "asztalra", and "szekré" + "nyre" = "szekrényre" is accepted because only the
        // joined word counts.
        QTest::newRow("plain") << Exercise::E1b << "asztal" << "asztal" << "ra";
        QTest::newRow("blanks around the ending") << Exercise::E1b << "asztal" << "asztal" << "  ra ";
        QTest::newRow("blanks around the word") << Exercise::E2c << "nagy" << "   nagy  " << "ot";
        QTest::newRow("blanks everywhere") << Exercise::E2b << "egy" << " egy " << " et ";
        QTest::newRow("all in the answer box") << Exercise::E2b << "hét" << "" << "hetet";
        QTest::newRow("all in the question box") << Exercise::E2c << "kék" << "kéket" << "";
        QTest::newRow("split elsewhere") << Exercise::E1b << "szekrény" << "szekré" << "nyre";
        QTest::newRow("article with its blank") << Exercise::E1b << "a Gellérthegy" << " a Gellérthegy" << "re";
    }
    void acceptedForms()
    {
        QFETCH(Exercise, exercise);
        QFETCH(QString, prompt);
        QFETCH(QString, question);
        QFETCH(QString, answer);
        const DrillCase drill = drillCase(exercise);
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        click(startButton(w));
        QVERIFY(playUntil(drill, w, prompt));
        const QString logBefore = logText(w);

        MessageLog log;
        enterBoxes(drill, w, question, answer);
        QCOMPARE(questionBox(w)->text(), question);
        QCOMPARE(answerBox(w)->text(), answer);
        pressEnter(answerBox(w));
        QVERIFY(log.messages.isEmpty());
        QCOMPARE(log.beeps, 0);
        // The log records answerOf for the item, not the typed form, so blanks typed around the
        // word never reach it.
        QCOMPARE(logText(w), logBefore + answerOf(drill.items, prompt) + "; ");
        // After an accepted answer the answer box is emptied and focus returns to it, ready for
        // the next item.
        QVERIFY(answerBox(w)->text().isEmpty());
        QCOMPARE(focused(), answerBox(w));
    }

    void logListsAnswersInOrder()
    {
        const DrillCase drill = drillCase(Exercise::E2c);
        QWidget *w = openActive(Exercise::E2c);
        QVERIFY(w);
        click(startButton(w));
        QString expected;
        // Three accepted answers in a row; after each one the log must hold every answer so far,
        // in the order given.
        for (int i = 0; i < 3; ++i) {
            const QString prompt = questionBox(w)->text();
            expected += answerOf(drill.items, prompt) + "; ";
            QVERIFY(answerCorrectly(drill, w));
            QCOMPARE(logText(w), expected);
            // A correct answer draws a new item into the emptied boxes.
            QVERIFY(questionBox(w)->text() != prompt);
            QVERIFY(answerBox(w)->text().isEmpty());
        }
    }

    void solutionShowsTheAnswerOnDisplay_data() { addDrillRows(); }
    void solutionShowsTheAnswerOnDisplay()
    {
        QFETCH(Exercise, exercise);
        const DrillCase drill = drillCase(exercise);
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        click(startButton(w));
        const QString prompt = questionBox(w)->text();
        type(answerBox(w), QStringLiteral("x"));
        MessageLog log;
        click(solutionButton(w));
        QCOMPARE(log.messages.size(), 1);
        // The solution shown is the answer for the prompt on display, found from the drill's item
        // list.
        QCOMPARE(log.last().text, "The correct solution is: " + answerOf(drill.items, prompt));
        QCOMPARE(log.last().icon, MessageIcon::Information);
        QCOMPARE(log.last().title, Common::Title);
        QCOMPARE(log.beeps, 0);
        QCOMPARE(focused(), answerBox(w));
        QCOMPARE(questionBox(w)->text(), prompt);
        // Solution changes neither the typed text nor the log and counts no answer; Start stays
        // disabled because the run goes on.
        QCOMPARE(answerBox(w)->text(), QStringLiteral("x"));
        QVERIFY(logText(w).isEmpty());
        QVERIFY(!startButton(w)->isEnabled());
    }

    void endOfRunAndRestart()
    {
        const DrillCase drill = drillCase(Exercise::E1b);
        QWidget *w = openActive(Exercise::E1b);
        QVERIFY(w);
        click(startButton(w));
        MessageLog log;
        QStringList answered;
        // Exactly normalSize correct answers end a normal run, and no message may appear before
        // the last one.
        for (int i = 0; i < drill.normalSize; ++i) {
            QVERIFY(log.messages.isEmpty());
            answered << answerOf(drill.items, questionBox(w)->text());
            QVERIFY(answerCorrectly(drill, w));
        }
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.last().text, Common::MsgAccomplished);
        QCOMPARE(log.last().icon, MessageIcon::Exclamation);
        // Compared in full, including the padding blanks and the exercise label in the title.
        QCOMPARE(log.last().title, QStringLiteral("  Kvatoli!  ---  4. lecke: 1/b."));
        QCOMPARE(log.beeps, 0);

        // Finished: boxes empty, log kept, Restart focused, Next and Solution off.
        QVERIFY(questionBox(w)->text().isEmpty());
        QVERIFY(answerBox(w)->text().isEmpty());
        QCOMPARE(logText(w), answered.join("; ") + "; ");
        QCOMPARE(startButton(w)->text(), QStringLiteral("&Restart"));
        QVERIFY(startButton(w)->isEnabled());
        QCOMPARE(focused(), startButton(w));
        QVERIFY(!nextButton(w)->isEnabled());
        QVERIFY(!solutionButton(w)->isEnabled());

        // Enter now presses the focused Restart button, not Next.
        log.clear();
        // Text typed into the question box and then Enter must not count as an answer, because
        // Next is now disabled.
        type(questionBox(w), QStringLiteral("x"));
        pressEnter(questionBox(w));
        QVERIFY(log.messages.isEmpty());
        QCOMPARE(log.beeps, 0);
        QCOMPARE(logText(w), answered.join("; ") + "; ");
        // Cleared so that the "x" is not left in the question box when Restart begins the new run.
        questionBox(w)->clear();

        // Restart: a new run of the same variant, log cleared; the caption stays.
        pressEnter(startButton(w));
        // Restart empties the log even though the finished run had filled it.
        QVERIFY(logText(w).isEmpty());
        QVERIFY(normalPrompts(drill).contains(questionBox(w)->text()));
        // Once the run has finished, the caption stays "&Restart" from then on, including during
        // the new run.
        QCOMPARE(startButton(w)->text(), QStringLiteral("&Restart"));
        QVERIFY(!startButton(w)->isEnabled());
        QVERIFY(nextButton(w)->isEnabled());
        // Counting answers until Next turns off gives the run's length; it must equal normalSize
        // again.
        int count = 0;
        while (nextButton(w)->isEnabled()) {
            QVERIFY(answerCorrectly(drill, w));
            ++count;
        }
        QCOMPARE(count, drill.normalSize);
    }

    void wrongAnswerCountsNothing()
    {
        // Wrong answers between right ones leave the run at its full length.
        const DrillCase drill = drillCase(Exercise::E2b);
        QWidget *w = openActive(Exercise::E2b);
        QVERIFY(w);
        click(startButton(w));
        MessageLog log;
        QStringList shown;
        int answers = 0;
        while (nextButton(w)->isEnabled()) {
            const QString prompt = questionBox(w)->text();
            shown << prompt;
            // Enter on the empty answer box is a wrong answer: it beeps and leaves the same prompt
            // on display.
            pressEnter(answerBox(w));
            QCOMPARE(questionBox(w)->text(), prompt);
            QVERIFY(answerCorrectly(drill, w));
            ++answers;
        }
        // normalSize answers and normalSize beeps: one miss per item, yet the run gets no longer.
        QCOMPARE(answers, drill.normalSize);
        QCOMPARE(log.beeps, drill.normalSize);
        // Both lists are sorted before comparing, so order is ignored but each normal prompt must
        // have been shown exactly once.
        QStringList expected = normalPrompts(drill);
        shown.sort();
        expected.sort();
        QCOMPARE(shown, expected);
    }

    void plusBeforeStart_data() { addDrillRows(); }
    void plusBeforeStart()
    {
        QFETCH(Exercise, exercise);
        const DrillCase drill = drillCase(exercise);
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        // Plus before Start hides the Plus button and its label and moves focus to Start; the
        // caption stays "&Start".
        click(button(w, drill.plusButton));
        QVERIFY(!button(w, drill.plusButton)->isVisible());
        QVERIFY(!control<QLabel>(w, drill.invitation)->isVisible());
        QCOMPARE(focused(), startButton(w));
        QCOMPARE(startButton(w)->text(), QStringLiteral("&Start"));
        QVERIFY(!nextButton(w)->isEnabled());
        QVERIFY(!solutionButton(w)->isEnabled());

        // Enter on the focused Start begins the extended run.
        MessageLog log;
        pressEnter(startButton(w));
        int count = 0;
        while (nextButton(w)->isEnabled()) {
            QVERIFY(answerCorrectly(drill, w));
            ++count;
        }
        // The extended run asks every item in drill.items, and exactly one message comes at its
        // end.
        QCOMPARE(count, static_cast<int>(drill.items.size()));
        QCOMPARE(log.messages.size(), 1);
        QVERIFY(!button(w, drill.plusButton)->isVisible());
    }

    void plusInTheMiddleOfARun()
    {
        const DrillCase drill = drillCase(Exercise::E2c);
        QWidget *w = openActive(Exercise::E2c);
        QVERIFY(w);
        click(startButton(w));
        // Two answers are given first so that the log holds an interrupted run that Plus must
        // keep.
        QVERIFY(answerCorrectly(drill, w));
        QVERIFY(answerCorrectly(drill, w));
        const QString interrupted = logText(w);
        type(answerBox(w), QStringLiteral("x"));

        // Plus mid-run empties both boxes and focuses Start, while Next and Solution stay enabled.
        click(button(w, drill.plusButton));
        QVERIFY(startButton(w)->isEnabled());
        QCOMPARE(startButton(w)->text(), QStringLiteral("&Start"));
        QCOMPARE(focused(), startButton(w));
        QVERIFY(nextButton(w)->isEnabled());
        QVERIFY(solutionButton(w)->isEnabled());
        QVERIFY(questionBox(w)->text().isEmpty());
        QVERIFY(answerBox(w)->text().isEmpty());
        QCOMPARE(logText(w), interrupted);
        QVERIFY(!button(w, drill.plusButton)->isVisible());
        QVERIFY(!control<QLabel>(w, drill.invitation)->isVisible());

        // Item 0 is now the one on display, though its box is empty.
        const QString first = QString::fromUtf8(drill.items[0].answer);
        MessageLog log;
        click(solutionButton(w));
        QCOMPARE(log.last().text, "The correct solution is: " + first);
        QCOMPARE(focused(), answerBox(w));
        // Enter on the still-empty answer box is a wrong answer, giving exactly one beep.
        pressEnter(answerBox(w));
        QCOMPARE(log.beeps, 1);
        // The answer is typed as the key presses the drill's answerKeys mapping gives for it, not
        // pasted in as text.
        typeKeys(answerBox(w), keysFor(first, drill.answerKeys));
        pressEnter(answerBox(w));
        QCOMPARE(logText(w), interrupted + first + "; ");
        QVERIFY(!questionBox(w)->text().isEmpty());
        QVERIFY(startButton(w)->isEnabled());

        // That run keeps the interrupted run's size but draws from the whole list.
        log.clear();
        // Starts at 1 because item 0 has already been answered.
        int count = 1;
        while (nextButton(w)->isEnabled()) {
            QVERIFY(answerCorrectly(drill, w));
            ++count;
        }
        // The run still ends after normalSize answers and shows the accomplished message once.
        QCOMPARE(count, drill.normalSize);
        QCOMPARE(log.messages.size(), 1);
        QCOMPARE(log.last().text, Common::MsgAccomplished);

        // Restart runs the extended variant in full and clears the log.
        click(startButton(w));
        // Restart after Plus clears the log and then asks every item.
        QVERIFY(logText(w).isEmpty());
        count = 0;
        while (nextButton(w)->isEnabled()) {
            QVERIFY(answerCorrectly(drill, w));
            ++count;
        }
        QCOMPARE(count, static_cast<int>(drill.items.size()));
    }

    void reopeningStartsInTheNormalVariant()
    {
        const DrillCase drill = drillCase(Exercise::E2b);
        MessageLog log;
        QWidget *w = openActive(Exercise::E2b);
        QVERIFY(w);
        // Plus is pressed, then Command10 leaves for 1a, and Command10 in 1a leads back to 2b.
        click(button(w, drill.plusButton));
        click(button(w, QStringLiteral("Command10"))); // to 1a
        QWidget *w1a = visibleWindow(QStringLiteral("k04d1a"));
        QVERIFY(w1a);
        click(button(w1a, QStringLiteral("Command10"))); // back to 2b
        // Deletions queued with deleteLater are carried out now, so windows scheduled for deletion
        // are gone before visibleWindow searches.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = visibleWindow(QStringLiteral("k04d2b"));
        QVERIFY(w);
        w->activateWindow();
        // Keyboard input needs an active window, so the test waits until 2b really is active.
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The Plus button showing again means the reopened window starts in the normal variant,
        // which the run length below confirms.
        QVERIFY(button(w, drill.plusButton)->isVisible());
        click(startButton(w));
        int count = 0;
        while (nextButton(w)->isEnabled()) {
            QVERIFY(answerCorrectly(drill, w));
            ++count;
        }
        QCOMPARE(count, drill.normalSize);
    }
};

// Supplies main, which creates the application object and runs every private slot of
// TestDrillEngine as a test.
QTEST_MAIN(TestDrillEngine)
#include "test_drill_engine.moc"
