// The Results window: one row per finished run, newest first, with its counts;
// the missed items of the selected run; a summary per exercise; the kept
// history's notice; Copy, Save as and Forget all; one window for the program,
// reached from the Options menus; a table with headers for a screen reader.
#include "forms/reachablebutton.h"
#include "history/runlog.h"
#include "platform/clock.h"
#include "platform/filedialog.h"
#include "record/csvexport.h"
#include "shell/helpwindow.h"
#include "shell/resultswindow.h"
#include "support/everywindow.h"
#include "support/program.h"
#include "support/sampleruns.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace k04d;
using namespace k04d::test;

namespace {

// Opens the Results window as a learner does: Options, Results in a window.
QWidget *openResultsFrom(QWidget *window)
{
    // Looks up the menu and the item on the given window; the item must sit in that window's own
    // Options menu, otherwise qFatal stops the whole test run rather than failing one case.
    auto *options = control<QMenu>(window, QStringLiteral("mnuOptions"));
    QAction *item = control<QAction>(window, QStringLiteral("mnuResults"));
    if (!options->actions().contains(item))
        qFatal("Results is not in the Options menu of %s", qPrintable(window->objectName()));
    // Triggering the action does what choosing it does without opening the menu, so the tests that
    // use it do not depend on the menu's keyboard handling.
    item->trigger();
    // When no visible Results window is found, null is passed back and the caller's QVERIFY or
    // next use fails; activation is tried only on a window that was found.
    QWidget *results = visibleWindow(QStringLiteral("results"));
    if (results) {
        // Keys sent later, such as Escape, F1 or Ctrl+C, need the Results window to be active;
        // failing to activate only warns, so the assertions that follow show what went wrong.
        results->activateWindow();
        if (!QTest::qWaitForWindowActive(results))
            qWarning("The Results window did not become active");
    }
    return results;
}

QWidget *openResults()
{
    // The learner's usual path: Results from the Options menu of the main menu.
    return openResultsFrom(openMainMenu());
}

// Both tables are found by object name: "runs" has one row per finished run and "missed" has the
// missed items of the selected run.
QTableView *runsOf(QWidget *results) { return control<QTableView>(results, QStringLiteral("runs")); }
QTableView *missedOf(QWidget *results) { return control<QTableView>(results, QStringLiteral("missed")); }

// Reads every column of one row through the model's display data, so the comparison sees the text
// a learner sees, for example nine cells for a row of the runs table.
QStringList rowTexts(QTableView *view, int row)
{
    QStringList cells;
    for (int column = 0; column < view->model()->columnCount(); ++column)
        cells << view->model()->index(row, column).data().toString();
    return cells;
}

// Horizontal header titles in column order; the tests compare the whole list, so a column that is
// added, dropped or moved makes them fail.
QStringList headerTexts(QTableView *view)
{
    QStringList titles;
    for (int column = 0; column < view->model()->columnCount(); ++column)
        titles << view->model()->headerData(column, Qt::Horizontal).toString();
    return titles;
}

// Clicks a row of a table as a learner does, with Ctrl to add it to the selection.
void clickRow(QTableView *view, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The click goes to the centre of the row's second cell through the viewport, as a real mouse
    // click would; copyPutsSelectedRowsAsTabs relies on Ctrl adding the row to the selection
    // instead of replacing it.
    const QRect cell = view->visualRect(view->model()->index(row, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, cell.center());
}

// Counts the top-level ResultsWindow objects, hidden ones included, so a second window made
// instead of the first being reused counts as 2 even after one is closed.
int resultsWindowCount()
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        count += qobject_cast<ResultsWindow *>(window) ? 1 : 0;
    return count;
}

QString textOf(QWidget *results, const char *label)
{
    // Reads a label by object name, such as "summary", "status" or "notice".
    return control<QLabel>(results, QString::fromLatin1(label))->text();
}

} // namespace

class TestResults : public QObject
{
    Q_OBJECT
private slots:
    // Each case starts from a fresh program and a run log that holds only the sample runs, with no
    // notice; the six rows that the cases expect come from addSampleRuns.
    void init()
    {
        resetProgram();
        RunLog::instance().clear();
        RunLog::instance().setNotice(QString());
        addSampleRuns();
    }
    // The save-file chooser and the run log belong to the whole program, so they are reset here;
    // otherwise a later case would see this case's chooser or runs.
    void cleanup()
    {
        setSaveFileChooser(nullptr);
        RunLog::instance().clear();
    }

    void oneRowPerRunNewestFirst_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells");
        // Time, exercise, variant, kind, items, right first time, wrong tries, solutions, time taken
        QTest::newRow("4, newest") << 0 << QStringList{"2026-12-14 09:45", "4", "normal", "whole run", "12", "11", "1", "0", "4:20"};
        // Rows run newest first: row 0 is the exercise 4 run and row 5 is the 1a run, with the
        // nine cells in the header order checked below.
        QTest::newRow("3") << 1 << QStringList{"2026-12-14 09:30", "3", "normal", "whole run", "17", "16", "1", "0", "10:11"};
        QTest::newRow("2b Plus, clean") << 2 << QStringList{"2026-12-14 09:20", "2b", "Plus", "whole run", "34", "34", "0", "0", "6:42"};
        QTest::newRow("2a, mistakes") << 3 << QStringList{"2026-12-14 09:12", "2a", "normal", "mistakes", "2", "1", "1", "0", "0:31"};
        QTest::newRow("2a, Solution") << 4 << QStringList{"2026-12-14 09:10", "2a", "normal", "whole run", "20", "18", "2", "1", "3:04"};
        QTest::newRow("1a, oldest") << 5 << QStringList{"2026-12-14 09:05", "1a", "normal", "whole run", "20", "19", "1", "0", "1:35"};
    }
    void oneRowPerRunNewestFirst()
    {
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        QTableView *runs = runsOf(openResults());
        // Six sample runs give six rows; a run of the mistakes kind gets its own row, just as a
        // whole run does.
        QCOMPARE(runs->model()->rowCount(), 6);
        QCOMPARE(headerTexts(runs), (QStringList{"Time", "Exercise", "Variant", "Kind", "Items", "Right first time",
                                                 "Wrong tries", "Solutions shown", "Time taken"}));
        QCOMPARE(rowTexts(runs, row), cells);
    }

    void selectedRowListsItsMissedItems()
    {
        QWidget *results = openResults();
        QTableView *runs = runsOf(results);
        QTableView *missed = missedOf(results);
        // On opening, the newest run is selected and its missed item shown.
        QCOMPARE(missed->model()->rowCount(), 1);
        // Columns are question, right answer, what was typed, solution shown and rule; an empty
        // string means the column has nothing to show for that item.
        QCOMPARE(rowTexts(missed, 0), (QStringList{"egy szép ……", "egy szép házat", "egy szép házot", "", ""}));
        // Row 4 is the 2a whole run, which has two missed items: one answered wrongly twice, whose
        // tries are joined with "; ", and one for which Solution was shown.
        clickRow(runs, 4);
        QCOMPARE(headerTexts(missed), (QStringList{"Question", "Right answer", "What you typed", "Solution", "Rule"}));
        QCOMPARE(missed->model()->rowCount(), 2);
        QCOMPARE(rowTexts(missed, 0), (QStringList{"bank", "bankot", "bankat; bankt", "", ""}));
        QCOMPARE(rowTexts(missed, 1), (QStringList{"kép", "képet", "", "shown", ""}));
        clickRow(runs, 2); // a clean run
        QCOMPARE(missed->model()->rowCount(), 0);
        // The arrow keys move the selection, and the list follows.
        runs->setFocus();
        // Down moves the selection from row 2 to row 3, the 2a mistakes run, whose only missed
        // item is kép.
        QTest::keyClick(runs, Qt::Key_Down);
        QCOMPARE(rowTexts(missed, 0).first(), QStringLiteral("kép"));
    }

    void summaryLinePerExerciseDone()
    {
        // The clock is fixed so that the "due today" and "due later" counts are worked out against
        // one known moment instead of the time the test happens to run.
        setClockForTests(QDateTime(QDate(2026, 12, 14), QTime(15, 0)), QTimeZone::systemTimeZone());
        QWidget *results = openResults();
        // Events are processed once so that any summary update queued on opening has run before
        // the label is read.
        QCoreApplication::processEvents();
        // One line per exercise that has runs, in exercise order rather than by time, so 2a comes
        // before 2b even though the table lists the newest run first.
        const QStringList lines = textOf(results, "summary").split(u'\n');
        QCOMPARE(lines, (QStringList{
                            "1a: last done 2026-12-14 09:05; last whole run 19 of 20 right first time; "
                            "items due today 1, due later 0, learnt 0.",
                            "2a: last done 2026-12-14 09:12; last whole run 18 of 20 right first time; "
                            "items due today 1, due later 1, learnt 0.",
                            "2b: last done 2026-12-14 09:20; last whole run 34 of 34 right first time; "
                            "items due today 0, due later 0, learnt 0.",
                            "3: last done 2026-12-14 09:30; last whole run 16 of 17 right first time; "
                            "items due today 1, due later 0, learnt 0.",
                            "4: last done 2026-12-14 09:45; last whole run 11 of 12 right first time; "
                            "items due today 1, due later 0, learnt 0.",
                        }));
        // The screen reader hears it with the window's name on opening, and on Ctrl+L.
        QCOMPARE(QAccessible::queryAccessibleInterface(results)->text(QAccessible::Description), lines.join(u' '));

        // A clean practise run of 2a moves its due item up; the summary follows at once.
        RunLog::instance().add(finishedRun(Exercise::E2a, QDateTime(QDate(2026, 12, 14), QTime(10, 0)), 1, {},
                                           RunKind::Mistakes));
        // QTRY waits because the summary may be rebuilt after an event; the added run is of the
        // mistakes kind, so "last done" changes while "last whole run" still reports 18 of 20, and
        // 2a's due item moves from today to later, giving 0 and 2.
        QTRY_VERIFY(textOf(results, "summary").contains(QLatin1String(
            "2a: last done 2026-12-14 10:00; last whole run 18 of 20 right first time; items due today 0, due later 2")));
        RunLog::instance().clear();
        // With no runs left, the summary shows one fixed sentence instead of any lines.
        QTRY_COMPARE(textOf(results, "summary"), QStringLiteral("No finished runs yet."));
    }

    void noticeShownPlainlyWhenThere()
    {
        QWidget *results = openResults();
        auto *notice = control<QLabel>(results, QStringLiteral("notice"));
        // The notice label stays hidden while the notice is empty and is shown as soon as a notice
        // is set.
        QVERIFY(!notice->isVisible());
        const QString text = QStringLiteral("The history file was damaged; it was kept as <history.broken>.");
        RunLog::instance().setNotice(text);
        QVERIFY(notice->isVisible());
        QCOMPARE(notice->text(), text);
        // Plain text makes the angle brackets around the file name show as they are instead of
        // being read as markup.
        QCOMPARE(notice->textFormat(), Qt::PlainText);
        RunLog::instance().setNotice(QString());
        QVERIFY(!notice->isVisible());
        // Shown at once when the window opens after the notice was given.
        RunLog::instance().setNotice(text);
        // After the reset the window is made anew, and it must show the notice that the run log
        // already holds.
        resetProgram();
        QCOMPARE(textOf(openResults(), "notice"), text);
    }

    void newRunsAppearOnTopWhileOpen()
    {
        QWidget *results = openResults();
        QTableView *runs = runsOf(results);
        // Row 4 is 2a's whole run; once the new run is added on top, that run moves to row 5.
        clickRow(runs, 4); // 2a, the whole run
        // A 1b Plus run of 22 items with one missed item; 21 right first time follows from that
        // one miss.
        RunLog::instance().add(finishedRun(Exercise::E1b, QDateTime(QDate(2026, 12, 14), QTime(10, 30)), 22,
                                           {missedItem(1, QStringLiteral("asztal"), QStringLiteral("asztalra"),
                                                       {QStringLiteral("asztalre")})},
                                           RunKind::Whole, true));
        QCOMPARE(runs->model()->rowCount(), 7);
        // Columns 1 to 5 are exercise, variant, kind, items and right first time; the time column
        // is left out.
        QCOMPARE(rowTexts(runs, 0).mid(1, 5), (QStringList{"1b", "Plus", "whole run", "22", "21"}));
        // The learner's selection stays with the run it was on.
        QCOMPARE(rowTexts(missedOf(results), 0).first(), QStringLiteral("bank"));
        QCOMPARE(runs->selectionModel()->selectedRows().size(), 1);
        // The selection moved down with its run, from row 4 to row 5, instead of staying on row
        // index 4.
        QCOMPARE(runs->selectionModel()->selectedRows().first().row(), 5);
    }

    void copyPutsSelectedRowsAsTabs()
    {
        QWidget *results = openResults();
        QTableView *runs = runsOf(results);
        auto *copy = button(results, QStringLiteral("copy"));
        // Rows 1 and 3 are selected, the exercise 3 run and the 2a mistakes run; Ctrl keeps the
        // first row in the selection.
        clickRow(runs, 1);
        clickRow(runs, 3, Qt::ControlModifier);
        QVERIFY(copy->isEnabled());
        QApplication::clipboard()->clear();
        click(copy);
        // A header line, then one line per selected row, tab-separated; there are two columns more
        // than the table has, the missed items as "question: right …; typed …" and their rules,
        // which are empty here, and each line ends with a newline.
        const QString expected = QStringLiteral(
            "Time\tExercise\tVariant\tKind\tItems\tRight first time\tWrong tries\tSolutions shown\tTime taken\t"
            "Missed items\tRules of the missed items\n"
            "2026-12-14 09:30\t3\tnormal\twhole run\t17\t16\t1\t0\t10:11\t"
            "Mari (ő): right Mari az iskolába megy.; typed Mari az iskolában megy.\t\n"
            "2026-12-14 09:12\t2a\tnormal\tmistakes\t2\t1\t1\t0\t0:31\tkép: right képet; typed képot\t\n");
        QCOMPARE(QApplication::clipboard()->text(), expected);
        QCOMPARE(textOf(results, "status"), QStringLiteral("Runs copied: 2."));
        // Ctrl+C in the list does the same.
        QApplication::clipboard()->clear();
        runs->setFocus();
        QTest::keyClick(runs, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), expected);
        // Nothing selected: nothing to copy.
        runs->clearSelection();
        QVERIFY(!qobject_cast<ReachableButton *>(copy)->isAvailable());
    }

    void saveAsWritesTheFileChosen_data()
    {
        QTest::addColumn<bool>("selectedOnly");
        QTest::addColumn<QString>("name"); // "" for Cancel
        QTest::addColumn<int>("rows");
        // A rows value of -1 marks the cases where no file is expected: Cancel, where the empty
        // name gives an empty path, and a path inside folders that do not exist.
        QTest::newRow("whole history") << false << "all.csv" << 6;
        QTest::newRow("the selected rows") << true << "two.csv" << 2;
        QTest::newRow("cancelled") << false << "" << -1;
        QTest::newRow("a folder that is not there") << false << "missing/folder/x.csv" << -1;
    }
    void saveAsWritesTheFileChosen()
    {
        QFETCH(bool, selectedOnly);
        QFETCH(QString, name);
        QFETCH(int, rows);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = name.isEmpty() ? QString() : folder.filePath(name);
        QStringList asked;
        // The chooser set here records the dialog title and the suggested name, and returns path
        // in place of showing a dialog; an empty path acts as Cancel.
        setSaveFileChooser([&](const QString &title, const QString &suggested) {
            asked << title << suggested;
            return path;
        });
        MessageLog log;
        QWidget *results = openResults();
        QTableView *runs = runsOf(results);
        // Rows 0 and 4 are selected in every case, but they matter only when selectedOnly is
        // ticked.
        clickRow(runs, 0);
        clickRow(runs, 4, Qt::ControlModifier);
        if (selectedOnly)
            click(control<QCheckBox>(results, QStringLiteral("selectedOnly")));
        click(button(results, QStringLiteral("saveAs")));
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.first(), QStringLiteral("Save the results"));
        QVERIFY2(asked.last().endsWith(QLatin1String(".csv")), qPrintable(asked.last()));
        if (rows < 0) {
            // For Cancel the path is empty, so the check passes without looking at a file; for the
            // missing folder no file may exist at that path.
            QVERIFY(!QFile::exists(path) || path.isEmpty());
            // A file that cannot be written is said in a box; Cancel says nothing.
            QCOMPARE(log.messages.size(), name.isEmpty() ? 0 : 1);
            if (!name.isEmpty())
                QVERIFY2(log.lastText().startsWith(QStringLiteral("The results could not be saved in ") + path),
                         qPrintable(log.lastText()));
            return;
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<RunRecord> expected = RunLog::instance().runs();
        // Reversed so that the order matches the table rows, newest first; after that, table rows
        // 0 and 4 are expected[0] and expected[4].
        std::reverse(expected.begin(), expected.end());
        if (selectedOnly)
            expected = {expected[0], expected[4]};
        // The saved bytes must equal runsAsCsv for those runs with "en", so the file's layout is
        // defined by that one function.
        QCOMPARE(file.readAll(), runsAsCsv(expected, QStringLiteral("en")));
        QVERIFY(log.messages.isEmpty());
        // Here rows is 6 for the whole history or 2 for the selected rows.
        QCOMPARE(textOf(results, "status"), QStringLiteral("Runs saved: %1, in %2.").arg(rows).arg(path));
    }

    void forgetAllAsksOnceThenEmpties()
    {
        MessageLog log;
        QWidget *results = openResults();
        auto *forget = button(results, QStringLiteral("forget"));
        // answerYes is not set on the first click, so the question gets No as its answer.
        click(forget);
        QCOMPARE(log.messages.size(), 1);
        QVERIFY(log.last().question);
        QVERIFY2(log.lastText().startsWith(QLatin1String("Forget all results?")), qPrintable(log.lastText()));
        // No keeps everything.
        QCOMPARE(RunLog::instance().runs().size(), 6);
        QCOMPARE(runsOf(results)->model()->rowCount(), 6);

        // With answerYes set, the same question now gets Yes.
        log.answerYes = true;
        click(forget);
        QCOMPARE(log.messages.size(), 2);
        QVERIFY(RunLog::instance().runs().isEmpty());
        // The items waiting for practice are cleared as well, not only the rows shown in the
        // table.
        QVERIFY(RunLog::instance().waiting(Exercise::E2a, false).isEmpty());
        QCOMPARE(runsOf(results)->model()->rowCount(), 0);
        QCOMPARE(missedOf(results)->model()->rowCount(), 0);
        QTRY_COMPARE(textOf(results, "summary"), QStringLiteral("No finished runs yet."));
        QCOMPARE(textOf(results, "status"), QStringLiteral("All results forgotten."));
        // Once nothing is left to act on, all three buttons report that they are not available.
        for (const char *name : {"forget", "copy", "saveAs"})
            QVERIFY2(!qobject_cast<ReachableButton *>(button(results, QString::fromLatin1(name)))->isAvailable(), name);
        // Focus must not be left on a disabled widget, where a keyboard user could do nothing.
        QVERIFY(!results->focusWidget() || results->focusWidget()->isEnabled());
    }

    // Options, Results in the main menu and in every exercise window opens the
    // one window; opening it again brings it forward.
    void oneWindowForTheProgram_data()
    {
        // The exercise is passed as an int, so this data column needs no registered metatype.
        QTest::addColumn<int>("exercise");
        for (Exercise exercise : kAllExercises)
            QTest::newRow(qPrintable(QStringLiteral("from %1").arg(int(exercise)))) << int(exercise);
    }
    void oneWindowForTheProgram()
    {
        QFETCH(int, exercise);
        QWidget *first = openResults();
        QVERIFY(first);
        QCOMPARE(first->windowTitle(), QStringLiteral("Kvatoli 04: results"));
        QWidget *window = openExercise(static_cast<Exercise>(exercise));
        QVERIFY(window);
        QVERIFY(activate(window));
        QVERIFY(first->isVisible()); // the exercise opening did not close it
        // The window is closed rather than destroyed, so the next opening must give back the same
        // widget.
        first->close();
        QWidget *again = openResultsFrom(window);
        // The same pointer shows that the window was reused and not made anew.
        QCOMPARE(again, first);
        QCOMPARE(resultsWindowCount(), 1);
        QVERIFY(!again->isModal());
        // Not modal and with no parent, so it does not block the exercise window and does not
        // depend on it.
        QVERIFY(!again->parentWidget());
        // The learner goes on in the exercise while it is open.
        QVERIFY(activate(window));
        QVERIFY(window->isEnabled());
        QCOMPARE(openResultsFrom(window), first);
        QCOMPARE(resultsWindowCount(), 1);
        // Esc closes no window.
        QTest::keyClick(first, Qt::Key_Escape);
        QVERIFY(first->isVisible());
    }

    void f1OpensItsHandbookPage()
    {
        QWidget *results = openResults();
        QTest::keyClick(results, Qt::Key_F1);
        QVERIFY(helpWindow() && helpWindow()->isVisible());
        // F1 opens the help window at the page that covers the Results window.
        QCOMPARE(helpWindow()->currentPage(), QStringLiteral("results.html"));
    }

    // A screen reader hears the runs as a table with column headers.
    void screenReaderHearsATable()
    {
        QWidget *results = openResults();
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(runsOf(results));
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Runs, the newest first:"));
        QAccessibleTableInterface *cells = table->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), 6);
        QCOMPARE(cells->columnCount(), 9);
        QCOMPARE(cells->columnDescription(5), QStringLiteral("Right first time"));
        // Row 2, column 1 is the exercise cell of the 2b run; its accessible name joins the
        // column's word and the value.
        QAccessibleInterface *cell = cells->cellAt(2, 1);
        QVERIFY(cell);
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("exercise 2b"));
        QAccessibleTableCellInterface *place = cell->tableCellInterface();
        QVERIFY(place);
        const QList<QAccessibleInterface *> headers = place->columnHeaderCells();
        // Made afresh for the asker; the accessibility cache takes them over, as a bridge does.
        for (QAccessibleInterface *header : headers)
            QAccessible::registerAccessibleInterface(header);
        // Each cell has exactly one header, the one of its own column.
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers.first()->text(QAccessible::Name), QStringLiteral("Exercise"));
        QAccessibleInterface *missed = QAccessible::queryAccessibleInterface(missedOf(results));
        QCOMPARE(missed->role(), QAccessible::Table);
        QCOMPARE(missed->tableInterface()->columnDescription(2), QStringLiteral("What you typed"));
    }
};

QTEST_MAIN(TestResults)
#include "test_results.moc"
