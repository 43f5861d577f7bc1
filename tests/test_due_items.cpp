// Items due for practice as the learner meets them: a practise run asks a
// missed item again, the main menu counts what is due on each button, and the
// Results window draws the progress of an exercise and describes it in a
// sentence. The clock is set: no test here reads the real time.
#include "exercises/pictures/picturecontent.h"
#include "platform/anibutton.h"
#include "platform/clock.h"
#include "platform/randomsource.h"
#include "history/runlog.h"
#include "shell/language.h"
#include "shell/progresschart.h"
#include "shell/resultssummary.h"
#include "support/drillplay.h"
#include "support/everywindow.h"
#include "support/familyplay.h"
#include "support/program.h"
#include "support/sampleruns.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QTableView>
#include <QTest>

using namespace k04d;
using namespace k04d::test;

Q_DECLARE_METATYPE(k04d::Exercise)

namespace {

const QTimeZone kBudapest("Europe/Budapest");
const QDateTime kNow(QDate(2026, 12, 14), QTime(10, 0), kBudapest);

// A whole run of the day before that missed `items`, each with its question as the window shows it.
RunRecord wholeRunMissing(Exercise exercise, const QList<int> &items, const QDateTime &finished = kNow.addDays(-1))
{
    QList<MissedItem> missed;
    for (int item : items) {
        const QString question = exercise == Exercise::E3 ? QString()
                                                           : QString::fromUtf8(drillCase(exercise).items[item].question);
        missed << missedItem(item, question, QString(), {QStringLiteral("zz")});
    }
    return finishedRun(exercise, finished, 20, missed);
}

// How many items of red the widget shows: the colour a test gives a palette role.
int redPixels(QWidget *widget)
{
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
    return count;
}

QString heardName(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

} // namespace

class TestDueItems : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        resetProgram();
        seedRandom(7);
        setClockForTests(kNow, kBudapest);
    }
    void cleanup()
    {
        useLanguage(QLocale(QLocale::English));
        setClockForTests(QDateTime());
    }

    // The learner misses an item (a wrong answer, or Solution): it comes back
    // once three other items are answered, or at the end where fewer are left,
    // and again until it is right first time.
    void practiseAsksAMissAgain_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<int>("items");
        QTest::addColumn<QList<int>>("missAt");  // askings of the first item answered wrong first
        QTest::addColumn<bool>("bySolution");
        QTest::addColumn<QList<int>>("firstAt"); // the askings of the first item
        QTest::addColumn<int>("askings");
        QTest::newRow("drill: after three others") << Exercise::E1a << 5 << QList<int>{0} << false << QList<int>{0, 4} << 6;
        QTest::newRow("drill: Solution is a miss too") << Exercise::E2a << 5 << QList<int>{0} << true << QList<int>{0, 4} << 6;
        QTest::newRow("drill: missed at its repeat, again at the end") << Exercise::E1a << 5 << QList<int>{0, 4} << false
                                                                      << QList<int>{0, 4, 6} << 7;
        QTest::newRow("drill: one other, then it comes") << Exercise::E1a << 2 << QList<int>{0} << false << QList<int>{0, 2} << 3;
        QTest::newRow("drill: alone, it comes at once") << Exercise::E1b << 1 << QList<int>{0} << false << QList<int>{0, 1} << 2;
        QTest::newRow("pictures: after three others") << Exercise::E3 << 5 << QList<int>{0} << false << QList<int>{0, 4} << 6;
        QTest::newRow("pictures: Solution, one other") << Exercise::E3 << 2 << QList<int>{0} << true << QList<int>{0, 2} << 3;
    }
    void practiseAsksAMissAgain()
    {
        QFETCH(Exercise, exercise);
        QFETCH(int, items);
        QFETCH(QList<int>, missAt);
        QFETCH(bool, bySolution);
        QFETCH(QList<int>, firstAt);
        QFETCH(int, askings);
        const Driver driver = driverFor(exercise);
        MessageLog messages;
        QList<int> missedItems;
        for (int i = 0; i < items; ++i)
            missedItems << i + 2;
        RunLog::instance().add(wholeRunMissing(exercise, missedItems));
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        practiseItem(w)->trigger();
        QVERIFY(running(w));
        const QString first = driver.item(w);
        QStringList asked;
        for (int asking = 0; running(w) && asking < 20; ++asking) {
            asked << driver.item(w);
            if (missAt.contains(asking)) {
                if (bySolution)
                    click(button(w, driver.solutionButton));
                else
                    driver.answerWrong(w, QStringLiteral("zz"));
            }
            driver.answerRight(w);
        }
        QCOMPARE(asked.size(), askings);
        QList<int> askingsOfFirst;
        for (int i = 0; i < asked.size(); ++i)
            if (asked.at(i) == first)
                askingsOfFirst << i;
        QCOMPARE(askingsOfFirst, firstAt);
        // Every other item once.
        QCOMPARE(QSet<QString>(asked.cbegin(), asked.cend()).size(), items);
        const RunRecord run = RunLog::instance().runs().last();
        QCOMPARE(run.kind, RunKind::Mistakes);
        QCOMPARE(run.items, items);
        QCOMPARE(run.missed.size(), 1);
        QCOMPARE(driver.key(run.missed.first()), first);
        QCOMPARE(run.asked, missedItems);
        // Missed in the run: due at once; the others tomorrow.
        QCOMPARE(RunLog::instance().waiting(exercise, false).size(), 1);
        QCOMPARE(RunLog::instance().reviewSet(exercise, false).laterThan(today()), items - 1);
    }

    // A whole run keeps its order: each item once, whatever is missed.
    void wholeRunAsksEachItemOnce()
    {
        const Driver driver = driverFor(Exercise::E1a);
        MessageLog messages;
        QWidget *w = openActive(Exercise::E1a);
        QVERIFY(w);
        click(button(w, QStringLiteral("Command1")));
        QStringList asked;
        for (int asking = 0; running(w) && asking < 40; ++asking) {
            asked << driver.item(w);
            if (asking == 0)
                driver.answerWrong(w, QStringLiteral("zz"));
            driver.answerRight(w);
        }
        QCOMPARE(asked.size(), driver.wholeRunItems);
        QCOMPARE(QSet<QString>(asked.cbegin(), asked.cend()).size(), driver.wholeRunItems);
    }

    // In a gap text all the missed gaps are open at once; a gap missed is
    // closed when right and opens again, empty, once three others are closed.
    void gapOpensAgainAfterThreeOthers()
    {
        const Driver driver = driverFor(Exercise::E4);
        MessageLog messages;
        RunLog::instance().add(finishedRun(Exercise::E4, kNow.addDays(-1), 8,
                                           {missedItem(1, QString(), QString(), {QStringLiteral("x")}),
                                            missedItem(2, QString(), QString(), {QStringLiteral("x")}),
                                            missedItem(3, QString(), QString(), {QStringLiteral("x")}),
                                            missedItem(5, QString(), QString(), {QStringLiteral("x")}),
                                            missedItem(6, QString(), QString(), {QStringLiteral("x")})}));
        QWidget *w = openActive(Exercise::E4);
        QVERIFY(w);
        practiseItem(w)->trigger();
        const int first = focusedGap(w);
        QCOMPARE(first, 0);
        driver.answerWrong(w, QStringLiteral("zz"));
        driver.answerRight(w);
        QVERIFY(!gapBox(w, first)->isEnabled());
        for (int others = 1; others <= 3; ++others) {
            QVERIFY(focusedGap(w) != first);
            driver.answerRight(w);
            QCOMPARE(gapBox(w, first)->isEnabled(), others == 3);
        }
        QVERIFY(gapBox(w, first)->text().isEmpty());
        QStringList rest = playToEnd(driver, w);
        QCOMPARE(sorted(rest), sorted(QStringList{QString::number(first), QStringLiteral("5")}));
        QCOMPARE(RunLog::instance().runs().last().items, 5);
        QCOMPARE(RunLog::instance().runs().last().missed.size(), 1);
    }

    // Items right today are due tomorrow: Practise mistakes and the Results
    // summary follow the day.
    void dueTheNextDay()
    {
        const Driver driver = driverFor(Exercise::E2a);
        MessageLog messages;
        RunLog::instance().add(wholeRunMissing(Exercise::E2a, {0, 7}));
        QWidget *w = openActive(Exercise::E2a);
        QVERIFY(w);
        practiseItem(w)->trigger();
        playToEnd(driver, w);
        QVERIFY(!practiseItem(w)->isEnabled());
        QCOMPARE(practiseItem(w)->toolTip(), QStringLiteral("No mistakes are due now. Next due on 15 December: 2."));
        QVERIFY(resultsSummary().endsWith(QStringLiteral("items due today 0, due later 2, learnt 0.")));

        setClockForTests(kNow.addDays(1), kBudapest);
        auto *options = control<QMenu>(w, QStringLiteral("mnuOptions"));
        options->popup(w->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(practiseItem(w)->toolTip(), QStringLiteral("Mistakes waiting to be practised: 2."));
        QVERIFY(practiseItem(w)->isEnabled());
        options->close();
        QVERIFY(resultsSummary().endsWith(QStringLiteral("items due today 2, due later 0, learnt 0.")));
        // A year on, the next day is told with its year.
        setClockForTests(QDateTime(QDate(2027, 12, 31), QTime(9, 0), kBudapest), kBudapest);
        practiseItem(w)->trigger();
        playToEnd(driver, w);
        QCOMPARE(practiseItem(w)->toolTip(), QStringLiteral("No mistakes are due now. Next due on 3 January 2028: 2."));
    }

    // Each picture button of the main menu shows how many items of its
    // exercise are due, and a screen reader hears it with the button's name;
    // nothing where none is; the buttons stay where they are.
    void mainMenuCountsDueItems()
    {
        QWidget *menu = openMainMenu();
        QVERIFY(menu);
        auto *button1a = control<AniButton>(menu, QStringLiteral("AniButton1"));
        auto *button2a = control<AniButton>(menu, QStringLiteral("AniPushButton1"));
        auto *button3 = control<AniButton>(menu, QStringLiteral("AniButton2"));
        const QString name1a = heardName(button1a);
        const QString name2a = heardName(button2a);
        const QString name3 = heardName(button3);
        const QRect place1a = button1a->geometry();
        const QSize menuSize = menu->size();
        QPalette red = button1a->palette();
        red.setColor(QPalette::Highlight, Qt::red);
        button1a->setPalette(red);
        QCOMPARE(redPixels(button1a), 0);

        // While the menu is open: 1a misses two; 2a misses one in each variant and practises the normal one right.
        RunLog::instance().add(wholeRunMissing(Exercise::E1a, {3, 5}));
        RunRecord plus = wholeRunMissing(Exercise::E2a, {30});
        plus.plus = true;
        RunLog::instance().add(plus);
        RunLog::instance().add(wholeRunMissing(Exercise::E2a, {0}));
        RunLog::instance().add(finishedRun(Exercise::E2a, kNow.addSecs(-60), 1, {}, RunKind::Mistakes));

        QCOMPARE(button1a->badge(), QStringLiteral("2"));
        QCOMPARE(heardName(button1a), name1a + QStringLiteral(". Mistakes due: 2"));
        QVERIFY(redPixels(button1a) > 0); // drawn in the palette's selection colour
        QCOMPARE(button2a->badge(), QStringLiteral("1"));
        QCOMPARE(heardName(button2a), name2a + QStringLiteral(". Mistakes due: 1"));
        QCOMPARE(button3->badge(), QString());
        QCOMPARE(heardName(button3), name3);
        QCOMPARE(button1a->geometry(), place1a);
        QCOMPARE(menu->size(), menuSize);

        // Back in the menu the next day, 2a's practised item is due too.
        QWidget *w = openActive(Exercise::E2a);
        QVERIFY(w);
        setClockForTests(kNow.addDays(1), kBudapest);
        click(button(w, QStringLiteral("Command3")));
        menu = visibleWindow(QStringLiteral("alap"));
        QVERIFY(menu);
        QCOMPARE(control<AniButton>(menu, QStringLiteral("AniPushButton1"))->badge(), QStringLiteral("2"));

        // Forget all: no count anywhere.
        RunLog::instance().clear();
        QCOMPARE(control<AniButton>(menu, QStringLiteral("AniButton1"))->badge(), QString());
        QCOMPARE(heardName(control<AniButton>(menu, QStringLiteral("AniButton1"))), name1a);
    }

    // The chart of the exercise of the selected run, in one sentence for a
    // screen reader, in the language on screen.
    void chartDescribedInASentence_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("English") << "en" << "2a: 9 whole runs since 3 December; right first time from 60% to 95%; learnt 0, waiting 8.";
        QTest::newRow("German") << "de" << "2a: 9 ganze Durchgänge seit dem 3. Dezember; auf Anhieb richtig: von 60 % auf 95 %; gelernt: 0, wartend: 8.";
        QTest::newRow("Hungarian") << "hu" << "2a: 9 teljes kör december 3. óta; elsőre helyes: 60%-ról 95%-ra; megtanult: 0, várakozó: 8.";
    }
    void chartDescribedInASentence()
    {
        QFETCH(QString, language);
        QFETCH(QString, sentence);
        useLanguage(QLocale(language));
        // Nine whole runs of 2a from 3 to 14 December, 12 to 19 of 20 right; then one of 4.
        const QList<int> right{12, 14, 13, 15, 16, 18, 17, 18, 19};
        for (int i = 0; i < right.size(); ++i) {
            QList<MissedItem> missed;
            for (int item = right.at(i); item < 20; ++item)
                missed << missedItem(item, QString(), QString(), {QStringLiteral("x")});
            RunRecord run = finishedRun(Exercise::E2a, QDateTime(QDate(2026, 12, 3 + i + (i > 5 ? 2 : 0)), QTime(9, 0), kBudapest),
                                        20, missed);
            RunLog::instance().add(run);
        }
        RunLog::instance().add(finishedRun(Exercise::E4, kNow.addSecs(-30), 12, {}));
        QWidget *results = openWindow(QStringLiteral("results"));
        QVERIFY(results);
        auto *chart = control<ProgressChart>(results, QStringLiteral("progress"));
        QAccessibleInterface *heard = QAccessible::queryAccessibleInterface(chart);
        QCOMPARE(heard->role(), QAccessible::Chart);
        // The newest run, of 4, is selected first.
        QVERIFY(heard->text(QAccessible::Description).startsWith(QStringLiteral("4: 1 ")));
        auto *runs = control<QTableView>(results, QStringLiteral("runs"));
        runs->setFocus();
        QTest::keyClick(runs, Qt::Key_Down);
        QCOMPARE(heard->text(QAccessible::Description), sentence);
        QCOMPARE(chart->facts().wholeRuns.size(), 9);
    }

    // The chart takes its colours from the palette and its size from the font.
    void chartFollowsPaletteAndFont()
    {
        RunLog::instance().add(wholeRunMissing(Exercise::E2a, {3}, kNow.addDays(-2)));
        RunLog::instance().add(wholeRunMissing(Exercise::E2a, {}, kNow.addDays(-1)));
        QWidget *results = openWindow(QStringLiteral("results"));
        QVERIFY(results);
        auto *chart = control<ProgressChart>(results, QStringLiteral("progress"));
        chart->resize(chart->sizeHint());
        QPalette palette = chart->palette();
        QCOMPARE(redPixels(chart), 0);
        palette.setColor(QPalette::Highlight, Qt::red);
        chart->setPalette(palette);
        QVERIFY(redPixels(chart) > 0);
        const QSize small = chart->minimumSizeHint();
        QFont larger = chart->font();
        larger.setPointSizeF(larger.pointSizeF() * 2);
        chart->setFont(larger);
        QVERIFY(chart->minimumSizeHint().height() > small.height() * 3 / 2);
    }
};

QTEST_MAIN(TestDueItems)
#include "test_due_items.moc"
