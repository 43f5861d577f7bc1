// What a run leaves behind and Options -> Practise mistakes, over the three
// window families: drills (1a, 2a), pictures (3) and gap texts (4, 5). Each
// family is played by a driver as a learner plays it; the run log is read as
// the Results window reads it.
#include "exercises/pictures/picturecontent.h"
#include "history/runlog.h"
#include "platform/imagebox.h"
#include "platform/clock.h"
#include "platform/randomsource.h"
#include "shell/common.h"
#include "support/drillplay.h"
#include "support/familyplay.h"
#include "support/program.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <functional>

using namespace k04d;
using namespace k04d::test;

Q_DECLARE_METATYPE(k04d::Exercise)

namespace {

const QTimeZone kBudapest("Europe/Budapest");
const QDateTime kNow(QDate(2026, 12, 14), QTime(10, 0), kBudapest);

QList<RunRecord> runsOf(Exercise exercise)
{
    QList<RunRecord> runs;
    for (const RunRecord &run : RunLog::instance().runs())
        if (run.exercise == exercise)
            runs.append(run);
    return runs;
}

QStringList keysOf(const Driver &driver, const QList<MissedItem> &missed)
{
    QStringList keys;
    for (const MissedItem &item : missed)
        keys << driver.key(item);
    return keys;
}

// The Notice says what Ctrl+L reports; read through its accessible name, as a screen reader does.
QString reportOnCtrlL(QWidget *w)
{
    QTest::keyClick(focused() ? focused() : w, Qt::Key_L, Qt::ControlModifier);
    QWidget *notice = control<QWidget>(w, QStringLiteral("screenReaderNotice"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(notice);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Practising shows the window's usual messages only.
bool noBoxOfItsOwn(const MessageLog &messages)
{
    for (const MessageRecord &message : messages.messages)
        if (message.text.contains(QLatin1String("istake")) || message.text.contains(QLatin1String("ractis")))
            return false;
    return true;
}

RunRecord finishedRun(Exercise exercise, bool plus, int items, const QList<int> &missed, const QString &question = {})
{
    RunRecord run;
    run.exercise = exercise;
    run.plus = plus;
    run.items = items;
    for (int item : missed) {
        MissedItem one;
        one.item = item;
        one.question = question;
        one.wrongTries = 1;
        run.missed.append(one);
    }
    return run;
}

void addFamilies()
{
    QTest::addColumn<Exercise>("exercise");
    QTest::newRow("drill 1a") << Exercise::E1a;
    QTest::newRow("drill 2a") << Exercise::E2a;
    QTest::newRow("pictures 3") << Exercise::E3;
    QTest::newRow("gap text 4") << Exercise::E4;
    QTest::newRow("gap text 5") << Exercise::E5;
}

} // namespace

class TestPractiseMistakes : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        resetProgram();
        seedRandom(5);
        // Monday 14 December, ten in the morning in Budapest: items answered right today are due on the 15th.
        setClockForTests(kNow, kBudapest);
    }

    // The record of a finished whole run: right answers, wrong tries with what
    // was typed, an empty Enter (none), Solution, Solution after the end (none).
    void recordOfAWholeRun_data() { addFamilies(); }
    void recordOfAWholeRun()
    {
        QFETCH(Exercise, exercise);
        const Driver driver = driverFor(exercise);
        MessageLog messages;
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        QVERIFY(!practiseItem(w)->isEnabled());
        QCOMPARE(practiseItem(w)->toolTip(), QStringLiteral("No mistakes are waiting to be practised."));

        click(button(w, QStringLiteral("Command1")));
        const QString first = driver.item(w);
        const QString typed1 = driver.recorded(w, QStringLiteral("zz"));
        const QString typed2 = driver.recorded(w, QStringLiteral("Qq q."));
        pressEnter(focused()); // empty: no mistake
        driver.answerWrong(w, QStringLiteral("zz"));
        driver.answerWrong(w, QStringLiteral("Qq q."));
        QCOMPARE(driver.item(w), first);
        QVERIFY(RunLog::instance().runs().isEmpty());
        QVERIFY(!practiseItem(w)->isEnabled()); // a run is going
        driver.answerRight(w);
        const QString second = driver.item(w);
        click(button(w, driver.solutionButton));
        const QStringList rest = playToEnd(driver, w);
        QVERIFY(!running(w));
        // Solution after the end (1a keeps it enabled) is no mistake.
        if (button(w, driver.solutionButton)->isEnabled())
            click(button(w, driver.solutionButton));

        const QList<RunRecord> runs = runsOf(exercise);
        QCOMPARE(runs.size(), 1);
        const RunRecord &run = runs.first();
        QCOMPARE(run.kind, RunKind::Whole);
        QCOMPARE(run.plus, false);
        QCOMPARE(run.items, driver.wholeRunItems);
        QCOMPARE(rest.size() + 1, driver.wholeRunItems);
        QCOMPARE(keysOf(driver, run.missed), (QStringList{first, second}));
        QCOMPARE(run.missed.at(0).wrongTries, 2);
        QCOMPARE(run.missed.at(0).wrongAnswers, (QStringList{typed1, typed2}));
        QCOMPARE(run.missed.at(0).solutionShown, false);
        QCOMPARE(run.missed.at(1).wrongTries, 0);
        QCOMPARE(run.missed.at(1).solutionShown, true);
        QVERIFY(!run.missed.at(0).question.isEmpty());
        QVERIFY(!run.missed.at(0).answer.isEmpty());
        QCOMPARE(run.rightFirstTime(), driver.wholeRunItems - 2);
        QCOMPARE(run.wrongTries(), 2);
        QCOMPARE(run.solutionsShown(), 1);
        QVERIFY(run.started <= run.finished);

        QVERIFY(practiseItem(w)->isEnabled());
        QCOMPARE(practiseItem(w)->toolTip(), QStringLiteral("Mistakes waiting to be practised: 2."));
        // A screen reader hears the count with the item in the Options menu.
        QAccessibleInterface *item = QAccessible::queryAccessibleInterface(practiseItem(w));
        QVERIFY(item);
        QCOMPARE(item->text(QAccessible::Description), QStringLiteral("Mistakes waiting to be practised: 2."));
        const QString report = reportOnCtrlL(w);
        QVERIFY2(report.startsWith(QStringLiteral("Last run: items %1, right first time %2, wrong tries 2, "
                                                  "solutions shown 1. Mistakes waiting to be practised: 2. ")
                                       .arg(driver.wholeRunItems)
                                       .arg(driver.wholeRunItems - 2)),
                 qPrintable(report));
    }

    // Practise mistakes asks exactly the missed items, each once; its own
    // mistakes wait next; a clean practise run empties the set and says so.
    void practiseAsksExactlyTheMissed_data() { addFamilies(); }
    void practiseAsksExactlyTheMissed()
    {
        QFETCH(Exercise, exercise);
        const Driver driver = driverFor(exercise);
        MessageLog messages;
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        const QStringList missed = wholeRunWithMistakes(driver, w);
        const int pictureItem = Common::PictureItem;
        const int pictureCount = Common::PictureCount;
        const QString startCaption = button(w, QStringLiteral("Command1"))->text();

        messages.clear();
        practiseItem(w)->trigger();
        QVERIFY(running(w));
        QVERIFY(!practiseItem(w)->isEnabled());
        QVERIFY(messages.messages.isEmpty());
        if (exercise == Exercise::E4 || exercise == Exercise::E5) {
            // Only the missed gaps are open, emptied, in the open colour; the others closed with their text.
            QStringList open;
            for (int i = 0; i < driver.wholeRunItems; ++i) {
                if (gapBox(w, i)->isEnabled()) {
                    open << QString::number(i);
                    QVERIFY(gapBox(w, i)->text().isEmpty());
                } else {
                    QVERIFY(!gapBox(w, i)->text().isEmpty());
                }
            }
            QCOMPARE(open, missed);
        }
        // One of them missed again: wrong once, then right; with only one other
        // item in the run, it comes back after that one.
        const QString again = driver.item(w);
        driver.answerWrong(w, QStringLiteral("zz"));
        QStringList asked{again};
        driver.answerRight(w);
        asked << playToEnd(driver, w);
        const QString other = missed.at(0) == again ? missed.at(1) : missed.at(0);
        QCOMPARE(asked, (QStringList{again, other, again}));
        QVERIFY(noBoxOfItsOwn(messages));
        QCOMPARE(button(w, QStringLiteral("Command1"))->text(), exercise == Exercise::E3 ? startCaption : QStringLiteral("&Restart"));
        if (exercise == Exercise::E3) {
            QCOMPARE(Common::PictureItem, pictureItem);
            QCOMPARE(Common::PictureCount, pictureCount);
        }

        QList<RunRecord> runs = runsOf(exercise);
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs.last().kind, RunKind::Mistakes);
        QCOMPARE(runs.last().items, 2);
        QCOMPARE(keysOf(driver, runs.last().missed), QStringList{again});
        QCOMPARE(runs.first().missed.size(), 2); // the whole run's record stays as it was
        // The one missed again is due at once; the other, right, tomorrow.
        QCOMPARE(practiseItem(w)->toolTip(), QStringLiteral("Mistakes waiting to be practised: 1. Next due on 15 December: 1."));

        // Errors of errors: only that one comes; right, it waits for tomorrow too.
        messages.clear();
        practiseItem(w)->trigger();
        QCOMPARE(driver.item(w), again);
        QCOMPARE(playToEnd(driver, w), QStringList{again});
        QCOMPARE(runsOf(exercise).last().missed.size(), 0);
        QVERIFY(!practiseItem(w)->isEnabled());
        const QString tomorrow = QStringLiteral("No mistakes are due now. Next due on 15 December: 2.");
        QCOMPARE(practiseItem(w)->toolTip(), tomorrow);
        QVERIFY(reportOnCtrlL(w).startsWith(
            QStringLiteral("Last practice run: items 1, right first time 1, wrong tries 0, solutions shown 0. ") + tomorrow));
        QVERIFY(noBoxOfItsOwn(messages));
        QVERIFY(!messages.messages.isEmpty()); // the usual end-of-run message
        // The drills' log shows it under the run's answers.
        if (exercise == Exercise::E1a || exercise == Exercise::E2a)
            QVERIFY2(logText(w).endsWith(QStringLiteral("; \n") + tomorrow), qPrintable(logText(w)));
        if (exercise == Exercise::E3) {
            QCOMPARE(Common::PictureItem, pictureItem);
            QCOMPARE(Common::PictureCount, pictureCount);
        }

    }

    // Restart, Plus and Close leave the waiting set; a finished clean whole run
    // moves its items up a box, to tomorrow.
    void abandonedRunsKeepTheSet_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<QString>("leave");
        QTest::newRow("drill 1a, Close") << Exercise::E1a << "close";
        QTest::newRow("drill 2a, Plus") << Exercise::E2a << "plus";
        QTest::newRow("pictures 3, Close") << Exercise::E3 << "close";
        QTest::newRow("gap text 4, Restart") << Exercise::E4 << "restart";
        QTest::newRow("gap text 5, Close") << Exercise::E5 << "close";
    }
    void abandonedRunsKeepTheSet()
    {
        QFETCH(Exercise, exercise);
        QFETCH(QString, leave);
        const Driver driver = driverFor(exercise);
        MessageLog messages;
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        const QStringList missed = wholeRunWithMistakes(driver, w);
        const QList<MissedItem> waiting = RunLog::instance().waiting(exercise, false);
        QCOMPARE(keysOf(driver, waiting), missed);

        // A run with a mistake, left before its end.
        click(button(w, QStringLiteral("Command1")));
        driver.answerWrong(w, QStringLiteral("zz"));
        if (leave == QLatin1String("close")) {
            click(button(w, QStringLiteral("Command3")));
            w = openActive(exercise);
            QVERIFY(w);
        } else if (leave == QLatin1String("plus")) {
            click(button(w, drillCase(exercise).plusButton));
            // The Plus variant has no mistakes yet; the normal one keeps its own.
            QVERIFY(!practiseItem(w)->isEnabled());
            click(button(w, QStringLiteral("Command3")));
            w = openActive(exercise);
            QVERIFY(w);
        } else {
            click(button(w, QStringLiteral("Command1"))); // Restart drops the run going and begins anew
            QVERIFY(running(w));
            QCOMPARE(RunLog::instance().waiting(exercise, false), waiting);
            playToEnd(driver, w);
            QVERIFY(RunLog::instance().waiting(exercise, false).isEmpty());
            return;
        }
        QCOMPARE(RunLog::instance().waiting(exercise, false), waiting);
        QVERIFY(practiseItem(w)->isEnabled());
        QCOMPARE(practiseItem(w)->toolTip(), QStringLiteral("Mistakes waiting to be practised: 2."));

        // A clean whole run leaves nothing due today, and both for tomorrow.
        click(button(w, QStringLiteral("Command1")));
        playToEnd(driver, w);
        QVERIFY(RunLog::instance().waiting(exercise, false).isEmpty());
        QVERIFY(!practiseItem(w)->isEnabled());
        QCOMPARE(practiseItem(w)->toolTip(), QStringLiteral("No mistakes are due now. Next due on 15 December: 2."));
    }

    // A practise run opens with the size of its set, heard by a screen reader.
    void practiseOpeningIsHeard_data() { addFamilies(); }
    void practiseOpeningIsHeard()
    {
        QFETCH(Exercise, exercise);
        const Driver driver = driverFor(exercise);
        MessageLog messages;
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        wholeRunWithMistakes(driver, w);
        practiseItem(w)->trigger();
        QWidget *box = focused();
        QVERIFY(box);
        QAccessibleInterface *notice = QAccessible::queryAccessibleInterface(
            control<QWidget>(w, QStringLiteral("screenReaderNotice")));
        const QString heard = box->accessibleDescription() + QStringLiteral(" | ") + notice->text(QAccessible::Name);
        QVERIFY2(box->accessibleDescription().startsWith(QStringLiteral("Mistakes to practise: 2. "))
                     || notice->text(QAccessible::Name).startsWith(QStringLiteral("Mistakes to practise: 2. ")),
                 qPrintable(heard));
    }

    // One item of the Options menu in every exercise window, after Read aloud's.
    void itemInEveryWindow_data()
    {
        QTest::addColumn<Exercise>("exercise");
        for (Exercise exercise : kAllExercises)
            QTest::newRow(qPrintable(QString::number(static_cast<int>(exercise)))) << exercise;
    }
    void itemInEveryWindow()
    {
        QFETCH(Exercise, exercise);
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        auto *options = control<QMenu>(w, QStringLiteral("mnuOptions"));
        QVERIFY(options->actions().indexOf(practiseItem(w)) > options->actions().indexOf(control<QAction>(w, QStringLiteral("mnuSayAgain"))));
        QCOMPARE(practiseItem(w)->text(), QStringLiteral("&Practise mistakes"));
        QVERIFY(!practiseItem(w)->isEnabled());
    }

    // Another window's run or Forget all changes what this window offers at once.
    void itemFollowsTheRunLog()
    {
        QWidget *w = openActive(Exercise::E4);
        QVERIFY(w);
        QVERIFY(!practiseItem(w)->isEnabled());
        RunLog::instance().add(finishedRun(Exercise::E4, false, 8, {3}));
        QVERIFY(practiseItem(w)->isEnabled());
        QCOMPARE(practiseItem(w)->toolTip(), QStringLiteral("Mistakes waiting to be practised: 1."));
        RunLog::instance().add(finishedRun(Exercise::E5, false, 12, {}));
        QVERIFY(practiseItem(w)->isEnabled());
        RunLog::instance().clear();
        QVERIFY(!practiseItem(w)->isEnabled());
        QCOMPARE(practiseItem(w)->toolTip(), QStringLiteral("No mistakes are waiting to be practised."));
    }

    // Drills: the item offers the mistakes of the variant on display.
    void drillPractisesTheVariantOnDisplay()
    {
        MessageLog messages;
        const DrillCase drill = drillCase(Exercise::E2b);
        const QString plusWord = QString::fromUtf8(drill.items[30].question);
        RunLog::instance().add(finishedRun(Exercise::E2b, true, 34, {30}, plusWord));
        QWidget *w = openActive(Exercise::E2b);
        QVERIFY(w);
        QVERIFY(!practiseItem(w)->isEnabled()); // the normal variant has none
        click(button(w, QString::fromLatin1(drill.plusButton)));
        QVERIFY(practiseItem(w)->isEnabled());
        practiseItem(w)->trigger();
        QCOMPARE(questionBox(w)->text(), plusWord);
        fillIn(drill, w, answerOf(drill.items, plusWord));
        pressEnter(focused());
        QVERIFY(!running(w));
        // The one answer, and under it that nothing waits any more.
        QCOMPARE(logText(w), answerOf(drill.items, plusWord) + QStringLiteral("; \nNo mistakes are due now. Next due on 15 December: 1."));
        QCOMPARE(runsOf(Exercise::E2b).last().plus, true);
        QCOMPARE(runsOf(Exercise::E2b).last().kind, RunKind::Mistakes);
        QVERIFY(!practiseItem(w)->isEnabled());
    }
};

QTEST_MAIN(TestPractiseMistakes)
#include "test_practise_mistakes.moc"
