// The rule of every missed item in the Results window: the very sentence the
// Solution box gave for that item, in the language on screen, for whole runs,
// Plus runs and practise runs of every exercise; shown whole, wrapped in its
// column, and heard by a screen reader with the row. A run whose items the
// exercise does not know shows no rule rather than another word's.
#include "history/runlog.h"
#include "shell/explainmistakes.h"
#include "shell/language.h"
#include "support/drillplay.h"
#include "support/familyplay.h"
#include "support/program.h"
#include "support/sampleruns.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QStyle>
#include <QTableView>
#include <QTest>

using namespace k04d;
using namespace k04d::test;

Q_DECLARE_METATYPE(k04d::Exercise)

namespace {

constexpr int kRuleColumn = 4;

// Options, Results in the window, as a learner opens it.
QWidget *openResultsFrom(QWidget *window)
{
    control<QAction>(window, QStringLiteral("mnuResults"))->trigger();
    return visibleWindow(QStringLiteral("results"));
}

QTableView *missedOf(QWidget *results) { return control<QTableView>(results, QStringLiteral("missed")); }

QString cell(QTableView *view, int row, int column, int role = Qt::DisplayRole)
{
    return view->model()->index(row, column).data(role).toString();
}

// A whole run in which the learner misses two items and asks Solution for
// each: a wrong answer, then Solution, on the first; Solution at once on the
// second. Returns what the two Solution boxes said below their text.
QStringList runWithTwoSolutions(const Driver &driver, QWidget *w, const MessageLog &log, bool plus)
{
    if (plus)
        click(button(w, QString::fromLatin1(drillCase(driver.exercise).plusButton)));
    click(button(w, QStringLiteral("Command1")));
    QStringList said;
    driver.answerWrong(w, QStringLiteral("zz"));
    click(button(w, driver.solutionButton));
    said << log.last().informative;
    driver.answerRight(w);
    click(button(w, driver.solutionButton));
    said << log.last().informative;
    playToEnd(driver, w);
    return said;
}

// The rule is there whole: its column lies inside the list, and its row is as
// high as the wrapped sentence needs.
void verifyShownWhole(QTableView *missed, int row)
{
    const int width = missed->columnWidth(kRuleColumn);
    QVERIFY2(missed->columnViewportPosition(kRuleColumn) + width <= missed->viewport()->width(),
             "the rule column runs out of the list");
    const int margin = missed->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, missed) + 1;
    const QRect needed = missed->fontMetrics().boundingRect(QRect(0, 0, width - 2 * margin, 10000), Qt::TextWordWrap,
                                                            cell(missed, row, kRuleColumn));
    QVERIFY2(missed->rowHeight(row) >= needed.height(),
             qPrintable(QStringLiteral("row %1 is %2 px high, its rule needs %3").arg(row).arg(missed->rowHeight(row)).arg(needed.height())));
}

} // namespace

class TestResultsRules : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        resetProgram();
        RunLog::instance().clear();
        chooseExplainMistakes(true);
    }
    void cleanup()
    {
        useLanguage(QLocale(QLocale::English));
        RunLog::instance().clear();
    }

    void missedItemsShowTheRuleTheSolutionGave_data()
    {
        QTest::addColumn<Exercise>("exercise");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title"); // the column's title
        QTest::addColumn<QString>("heard"); // what a screen reader says before the rule
        for (Exercise exercise : kAllExercises)
            QTest::newRow(exerciseNumber(exercise)) << exercise << false << "en" << "Rule" << "rule: ";
        // Plus asks words the normal run never does.
        QTest::newRow("1a Plus") << Exercise::E1a << true << "en" << "Rule" << "rule: ";
        QTest::newRow("2b Plus") << Exercise::E2b << true << "en" << "Rule" << "rule: ";
        QTest::newRow("2a in German") << Exercise::E2a << false << "de" << "Regel" << "Regel: ";
        QTest::newRow("4 in German") << Exercise::E4 << false << "de" << "Regel" << "Regel: ";
        QTest::newRow("1b in Hungarian") << Exercise::E1b << false << "hu" << "Szabály" << "szabály: ";
        QTest::newRow("3 in Hungarian") << Exercise::E3 << false << "hu" << "Szabály" << "szabály: ";
    }
    void missedItemsShowTheRuleTheSolutionGave()
    {
        QFETCH(Exercise, exercise);
        QFETCH(bool, plus);
        QFETCH(QString, language);
        QFETCH(QString, title);
        QFETCH(QString, heard);
        useLanguage(QLocale(language));
        MessageLog log;
        const Driver driver = driverFor(exercise);
        QWidget *w = openActive(exercise);
        QVERIFY(w);
        const QStringList said = runWithTwoSolutions(driver, w, log, plus);
        QVERIFY(!running(w));
        QCOMPARE(said.size(), 2);
        QVERIFY2(!said[0].isEmpty() && !said[1].isEmpty(), "a Solution box without its rule");

        QWidget *results = openResultsFrom(w);
        QVERIFY(results);
        QTableView *missed = missedOf(results);
        QCOMPARE(missed->model()->headerData(kRuleColumn, Qt::Horizontal).toString(), title);
        QCOMPARE(missed->model()->rowCount(), 2);
        for (int row = 0; row < 2; ++row) {
            QCOMPARE(cell(missed, row, kRuleColumn), said[row]);
            // A screen reader hears it named, at the end of the row.
            QCOMPARE(cell(missed, row, kRuleColumn, Qt::AccessibleTextRole), heard + said[row]);
            verifyShownWhole(missed, row);
        }
        // Narrowed, the window wraps the rules into more lines, still whole.
        results->resize(results->minimumWidth(), results->height());
        QTRY_VERIFY(missed->viewport()->width() < 700);
        QCoreApplication::processEvents();
        for (int row = 0; row < 2; ++row)
            verifyShownWhole(missed, row);
    }

    // A practise run shows the rules of what it missed again, and the Explain
    // mistakes option, which concerns the boxes, does not empty the list's rules.
    void practiseRunShowsItsRules()
    {
        MessageLog log;
        const Driver driver = driverFor(Exercise::E2a);
        QWidget *w = openActive(Exercise::E2a);
        QVERIFY(w);
        const QStringList said = runWithTwoSolutions(driver, w, log, false);
        const QList<MissedItem> whole = RunLog::instance().runs().last().missed;
        QCOMPARE(whole.size(), 2);
        chooseExplainMistakes(false);
        practiseItem(w)->trigger();
        QVERIFY(running(w));
        const QString first = driver.item(w);
        click(button(w, driver.solutionButton));
        QVERIFY(log.last().informative.isEmpty()); // the box as without the option
        playToEnd(driver, w);

        QTableView *missed = missedOf(openResultsFrom(w));
        QCOMPARE(missed->model()->rowCount(), 1);
        QCOMPARE(cell(missed, 0, 0), first);
        const int asked = whole[0].question == first ? 0 : 1;
        QCOMPARE(whole[asked].question, first);
        QCOMPARE(cell(missed, 0, kRuleColumn), said[asked]);
    }

    // A run recorded when the tables were other than now (its answers differ
    // from the exercise's): no rule, and nothing more heard.
    void unknownItemsShowNoRule()
    {
        RunLog::instance().add(finishedRun(Exercise::E2a, QDateTime::currentDateTime(), 17,
                                           {missedItem(11, QStringLiteral("ház"), QStringLiteral("házat"), {QStringLiteral("házot")}),
                                            missedItem(12, QStringLiteral("bank"), QStringLiteral("bankot"), {QStringLiteral("bankat")}),
                                            missedItem(99, QStringLiteral("ló"), QStringLiteral("lovat"), {}, true)}));
        QTableView *missed = missedOf(openResultsFrom(openMainMenu()));
        QCOMPARE(missed->model()->rowCount(), 3);
        QCOMPARE(cell(missed, 0, kRuleColumn), QStringLiteral("ház ends in z, yet it takes -at: learn it with the word."));
        QCOMPARE(cell(missed, 1, kRuleColumn), QString());
        QCOMPARE(cell(missed, 2, kRuleColumn), QString());
        QCOMPARE(cell(missed, 1, kRuleColumn, Qt::AccessibleTextRole), QString());
    }
};

QTEST_MAIN(TestResultsRules)
#include "test_results_rules.moc"
