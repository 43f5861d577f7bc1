// The Results window as a blind learner hears it, keyboard only: the summary
// on opening and on Ctrl+L; each row with the names of its columns; the row
// said on coming into a table; keys that cannot move say so; on opening
// again the focus is on the selected run and nothing old is repeated; the
// buttons stay in the Tab order in an empty history, greyed with their reason.
#include "history/runlog.h"
#include "platform/filedialog.h"
#include "shell/resultssummary.h"
#include "shell/resultswindow.h"
#include "support/program.h"
#include "support/sampleruns.h"
#include "support/screenreader.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace k04d;
using namespace k04d::test;

namespace {

QWidget *focused() { return QApplication::focusWidget(); }

// Options, Results in the main menu, as a learner opens it.
QWidget *openResults()
{
    openMainMenu()->findChild<QAction *>(QStringLiteral("mnuResults"))->trigger();
    QWidget *results = resultsWindow();
    if (!results || !QTest::qWaitForWindowActive(results))
        return nullptr;
    return results;
}

QTableView *runsOf(QWidget *results) { return control<QTableView>(results, QStringLiteral("runs")); }
QTableView *missedOf(QWidget *results) { return control<QTableView>(results, QStringLiteral("missed")); }

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(focused(), key, modifiers);
}

const QString kRun0 = QStringLiteral("2026-12-14 09:45, exercise 4, variant normal, whole run, items 12, "
                                     "right first time 11, wrong tries 1, solutions shown 0, time taken 4:20");
const QString kRun5 = QStringLiteral("2026-12-14 09:05, exercise 1a, variant normal, whole run, items 20, "
                                     "right first time 19, wrong tries 1, solutions shown 0, time taken 1:35");

} // namespace

class TestResultsReading : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { startScreenReader(); }
    void init()
    {
        resetProgram();
        RunLog::instance().clear();
        RunLog::instance().setNotice(QString());
        addSampleRuns();
    }
    void cleanup()
    {
        setSaveFileChooser(nullptr);
        RunLog::instance().clear();
    }

    // Down reads the next run whole, each number with the name of its column.
    void rowsNameTheirColumns_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<QString>("heard");
        QTest::newRow("3") << 1 << "2026-12-14 09:30, exercise 3, variant normal, whole run, items 17, "
                                   "right first time 16, wrong tries 1, solutions shown 0, time taken 10:11";
        QTest::newRow("2b Plus") << 2 << "2026-12-14 09:20, exercise 2b, variant Plus, whole run, items 34, "
                                         "right first time 34, wrong tries 0, solutions shown 0, time taken 6:42";
        QTest::newRow("2a practice") << 3 << "2026-12-14 09:12, exercise 2a, variant normal, mistakes, items 2, "
                                             "right first time 1, wrong tries 1, solutions shown 0, time taken 0:31";
        QTest::newRow("1a, the last") << 5 << kRun5;
    }
    void rowsNameTheirColumns()
    {
        QFETCH(int, downs);
        QFETCH(QString, heard);
        QWidget *results = openResults();
        QVERIFY(results);
        QCOMPARE(focused(), runsOf(results));
        ScreenReaderListener listener;
        for (int i = 0; i < downs; ++i)
            press(Qt::Key_Down);
        QCOMPARE(listener.heard.value(listener.heard.size() - 1), heard);
        QCOMPARE(listener.heard.size(), downs);
    }

    // The missed items too; an item answered only by Solution says that
    // nothing was typed, where its empty cell said nothing.
    void missedItemsNameTheirColumns()
    {
        QWidget *results = openResults();
        QVERIFY(results);
        for (int i = 0; i < 4; ++i)
            press(Qt::Key_Down); // the whole run of 2a
        ScreenReaderListener listener;
        press(Qt::Key_Tab);
        QCOMPARE(focused(), missedOf(results));
        QTRY_COMPARE(listener.heard.value(listener.heard.size() - 1),
                     QStringLiteral("question bank, right answer bankot, typed bankat; bankt"));
        QVERIFY(listener.notices.isEmpty()); // the fifth run, the first item: read by the screen reader itself
        listener.take();
        press(Qt::Key_Down);
        QCOMPARE(listener.take(), QStringLiteral("question kép, right answer képet, nothing typed, Solution shown"));
    }

    // Coming into a table says its current row; where none is current, the
    // first becomes current, so that Down goes on to the second.
    void enteringATableSaysItsRow()
    {
        QWidget *results = openResults();
        QVERIFY(results);
        QTableView *missed = missedOf(results);
        QVERIFY(!missed->currentIndex().isValid());
        ScreenReaderListener listener;
        press(Qt::Key_Tab);
        QCOMPARE(focused(), missed);
        QCOMPARE(missed->currentIndex().row(), 0);
        QVERIFY(missed->selectionModel()->isRowSelected(0, {}));
        QTRY_VERIFY(listener.heard.contains(
            QStringLiteral("question egy szép ……, right answer egy szép házat, typed egy szép házot")));
        // From the first run to the first missed item Orca would read one cell
        // (the same row number): the row is said whole with the table's name.
        QTRY_COMPARE(listener.notices, QStringList{"Missed items of the selected run: question egy szép ……, "
                                                   "right answer egy szép házat, typed egy szép házot"});
        listener.take();
        press(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focused(), runsOf(results));
        QTRY_VERIFY2(listener.notices.contains(QStringLiteral("Runs, the newest first: ") + kRun0),
                     qPrintable(listener.heard.join(u'|')));
        // The summary is said on opening and by Ctrl+L, not each time the list takes the focus.
        QVERIFY2(!listener.take().contains(QLatin1String("last done")), "summary repeated");
        QVERIFY(runsOf(results)->accessibleDescription().isEmpty());
        press(Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(listener.notices, QStringList{QString(resultsSummary()).replace(u'\n', u' ')});
    }

    // Keys that move nothing say why; Home and End go to the first and last row.
    void keysThatCannotMoveSaySo_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("heard");
        QTest::newRow("Up on the first row") << "runs" << QList<int>{Qt::Key_Up} << "First row.";
        QTest::newRow("Home on the first row") << "runs" << QList<int>{Qt::Key_Home} << "First row.";
        QTest::newRow("End goes to the last row") << "runs" << QList<int>{Qt::Key_End} << kRun5;
        QTest::newRow("Down on the last row") << "runs" << QList<int>{Qt::Key_End, Qt::Key_Down} << "Last row.";
        QTest::newRow("Page Down on the last row") << "runs" << QList<int>{Qt::Key_End, Qt::Key_PageDown} << "Last row.";
        QTest::newRow("Home goes to the first row") << "runs" << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Home}
                                                    << kRun0;
        QTest::newRow("Home in the missed items") << "missed" << QList<int>{Qt::Key_Home} << "First row.";
        QTest::newRow("Down in one missed item") << "missed" << QList<int>{Qt::Key_Down} << "Last row.";
        QTest::newRow("Down with no missed item") << "clean" << QList<int>{Qt::Key_Down} << "No rows.";
    }
    void keysThatCannotMoveSaySo()
    {
        QFETCH(QString, table);
        QFETCH(QList<int>, keys);
        QFETCH(QString, heard);
        QWidget *results = openResults();
        QVERIFY(results);
        if (table == QLatin1String("clean")) {
            press(Qt::Key_Down);
            press(Qt::Key_Down); // 2b Plus, no item missed
            press(Qt::Key_Tab);
        } else if (table == QLatin1String("missed")) {
            press(Qt::Key_Tab);
        }
        QTest::qWait(1); // the row said on coming in
        ScreenReaderListener listener;
        for (int key : keys)
            press(static_cast<Qt::Key>(key));
        QCOMPARE(listener.heard.value(listener.heard.size() - 1), heard);
    }

    // Opened again, the window says its summary with its name, the focus is on
    // the runs at the selected run, which is heard; what was said before in it
    // is not said again.
    void openingAgain()
    {
        QWidget *results = openResults();
        QVERIFY(results);
        QCOMPARE(QAccessible::queryAccessibleInterface(results)->text(QAccessible::Description),
                 QString(resultsSummary()).replace(u'\n', u' '));
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        press(Qt::Key_Down); // the practice run of 2a
        QTest::keyClick(focused(), Qt::Key_C, Qt::AltModifier); // Copy: "Runs copied: 1." is said
        QCOMPARE(focused()->objectName(), QStringLiteral("copy"));
        results->close();
        QWidget *menu = openMainMenu();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        QVERIFY(menu->isActiveWindow());
        ScreenReaderListener listener;
        menu->findChild<QAction *>(QStringLiteral("mnuResults"))->trigger();
        QVERIFY(QTest::qWaitForWindowActive(results));
        QCOMPARE(focused(), runsOf(results));
        QCOMPARE(runsOf(results)->currentIndex().row(), 3);
        QTRY_VERIFY2(listener.heard.contains(QStringLiteral("2026-12-14 09:12, exercise 2a, variant normal, mistakes, items 2, "
                                                            "right first time 1, wrong tries 1, solutions shown 0, time taken 0:31")),
                     qPrintable(listener.heard.join(u'|')));
        QVERIFY2(listener.notices.isEmpty(), qPrintable(listener.notices.join(u'|')));
        QCOMPARE(QAccessible::queryAccessibleInterface(results)->text(QAccessible::Description),
                 QString(resultsSummary()).replace(u'\n', u' '));
    }

    // With no run, Save as, Copy and Forget all stay in the Tab order, greyed,
    // heard with their reason; Enter, Space, a click and their access key do nothing.
    void buttonsOfAnEmptyHistory()
    {
        RunLog::instance().clear();
        int asked = 0;
        setSaveFileChooser([&](const QString &, const QString &) {
            ++asked;
            return QString();
        });
        MessageLog log;
        QWidget *results = openResults();
        QVERIFY(results);
        QApplication::clipboard()->setText(QStringLiteral("kept"));
        ScreenReaderListener listener;
        press(Qt::Key_Down);
        QCOMPARE(listener.take(), QStringLiteral("No rows."));
        const QStringList expected{
            "Missed items of the selected run:: ",
            "Progress: No finished runs yet.",
            "Save as...: No finished runs yet. Writes the runs into a CSV file for a spreadsheet",
            "Save only the selected runs: ",
            "Copy: No finished runs yet. Puts the selected runs on the clipboard, tab-separated, for a spreadsheet",
            "Forget all results: No finished runs yet. Empties the list of runs and the mistakes waiting in every exercise",
        };
        for (const QString &heard : expected) {
            press(Qt::Key_Tab);
            QCOMPARE(listener.take(), heard);
            if (auto *button = qobject_cast<QPushButton *>(focused())) {
                QVERIFY(button->isEnabled()); // in the Tab order
                QVERIFY(QAccessible::queryAccessibleInterface(button)->state().disabled); // heard greyed
                QCOMPARE(button->toolTip(), QStringLiteral("No finished runs yet."));
                press(Qt::Key_Return);
                press(Qt::Key_Space);
                QTest::mouseClick(button, Qt::LeftButton);
                QVERIFY(!button->isDown());
            }
        }
        QTest::keyClick(focused(), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(focused()->objectName(), QStringLiteral("saveAs"));
        QCOMPARE(asked, 0);
        QVERIFY(log.messages.isEmpty());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));

        // A run comes in: the buttons act, heard without a reason.
        addSampleRuns();
        auto *copy = control<QPushButton>(results, QStringLiteral("copy"));
        QVERIFY(!QAccessible::queryAccessibleInterface(copy)->state().disabled);
        QCOMPARE(QAccessible::queryAccessibleInterface(copy)->text(QAccessible::Description),
                 QStringLiteral("Puts the selected runs on the clipboard, tab-separated, for a spreadsheet"));
        // Nothing selected: Copy gives that reason.
        runsOf(results)->clearSelection();
        QCOMPARE(copy->toolTip(), QStringLiteral("No run is selected."));
        QVERIFY(QAccessible::queryAccessibleInterface(copy)->state().disabled);
    }
};

QTEST_MAIN(TestResultsReading)
#include "test_results_reading.moc"
