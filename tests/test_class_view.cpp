// The class view as a teacher uses it: Results, Class..., a folder of the
// learners' files in three languages and both formats, with a damaged history,
// another program's CSV, binary junk, an empty file and one huge line. What
// the teacher sees (the line above the lists, the exercises, the items most
// learners missed, the files skipped with the reason), what a screen reader
// hears, and the summary exported as CSV.
#include "forms/reachablebutton.h"
#include "platform/filedialog.h"
#include "shell/classwindow.h"
#include "shell/helpwindow.h"
#include "support/classfixtures.h"
#include "support/program.h"
#include "support/screenreader.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace k04d;
using namespace k04d::test;

namespace {

QStringList rowTexts(QTableView *view, int row)
{
    QStringList cells;
    for (int column = 0; column < view->model()->columnCount(); ++column)
        cells << view->model()->index(row, column).data().toString();
    return cells;
}

QList<QStringList> allRows(QTableView *view)
{
    QList<QStringList> rows;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        rows << rowTexts(view, row);
    return rows;
}

QStringList headerTexts(QTableView *view)
{
    QStringList titles;
    for (int column = 0; column < view->model()->columnCount(); ++column)
        titles << view->model()->headerData(column, Qt::Horizontal).toString();
    return titles;
}

QTableView *list(QWidget *window, const char *name) { return control<QTableView>(window, QString::fromLatin1(name)); }
QString textOf(QWidget *window, const char *name) { return control<QLabel>(window, QString::fromLatin1(name))->text(); }
QWidget *focused() { return QApplication::focusWidget(); }

// Options, Results in the main menu, then Class..., the folder chosen in the dialog.
QWidget *openClassView(const QString &folder)
{
    openMainMenu()->findChild<QAction *>(QStringLiteral("mnuResults"))->trigger();
    QWidget *results = visibleWindow(QStringLiteral("results"));
    if (!results)
        return nullptr;
    setFolderChooser([folder](const QString &, const QString &) { return folder; });
    click(button(results, QStringLiteral("classView")));
    QWidget *view = visibleWindow(QStringLiteral("class"));
    if (view && !QTest::qWaitForWindowActive(view))
        qWarning("The class view did not become active");
    return view;
}

} // namespace

class TestClassView : public QObject
{
    Q_OBJECT
    QTemporaryDir m_home;
    QString m_folder;

private slots:
    void initTestCase()
    {
        startScreenReader();
        QVERIFY(m_home.isValid());
        m_folder = m_home.filePath(QStringLiteral("class 4b"));
        makeClassFolder(m_folder);
    }
    void init() { resetProgram(); }
    void cleanup()
    {
        setFolderChooser(nullptr);
        setSaveFileChooser(nullptr);
    }

    // One row per exercise and variant some learner did a whole run of: the
    // learners, and the median of their last whole runs' share right first time.
    void exercisesOfTheClass()
    {
        QWidget *view = openClassView(m_folder);
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Kvatoli 04: class"));
        QCOMPARE(textOf(view, "summary"),
                 QStringLiteral("Folder %1. Learners: 4, one file each, named by the file's name. Files skipped: 4. "
                                "Files read in part: 1.")
                     .arg(m_folder));
        QTableView *exercises = list(view, "exercises");
        QCOMPARE(headerTexts(exercises), (QStringList{"Exercise", "Variant", "Learners", "Median right first time"}));
        // 1a: anna 19 and csilla 17 of 20. 2a: anna 18 (her second run), bela 16 (not his practice run
        // after it), csilla 20 (her later run), dora 18. 2a Plus: dora 32 of 34. 3: csilla 16 of 17. 4: bela 11 of 12.
        QCOMPARE(allRows(exercises), (QList<QStringList>{{"1a", "normal", "2", "90%"},
                                                         {"2a", "normal", "4", "90%"},
                                                         {"2a", "Plus", "1", "94%"},
                                                         {"3", "normal", "1", "94%"},
                                                         {"4", "normal", "1", "92%"}}));
    }

    // The items missed in the learners' last whole runs of the selected
    // exercise, the most learners first, with what most of them typed and who.
    void itemsOfTheSelectedExercise_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<QList<QStringList>>("items");
        QTest::newRow("1a, selected on opening")
            << 0 << QList<QStringList>{{"kert", "kertbe", "2 of 2", "kertba (2)", "anna, csilla"},
                                       {"bolt", "boltba", "1 of 2", "boltbe (1)", "csilla"},
                                       {"iskola", "iskolába", "1 of 2", "iskolábe (1)", "csilla"}};
        // Anna's Solution counts as a miss with nothing typed; Bela's two wrong answers count once each.
        QTest::newRow("2a: four learners in three languages")
            << 1 << QList<QStringList>{{"bank", "bankot", "3 of 4", "bankat (3)", "anna, bela, dora"},
                                       {"kép", "képet", "2 of 4", "képot (1)", "anna, bela"},
                                       {"ló", "lovat", "2 of 4", "lót (2)", "bela, dora"},
                                       {"autó", "autót", "1 of 4", "autot (1)", "bela"}};
        QTest::newRow("2a Plus, from the history")
            << 2 << QList<QStringList>{{"ház", "házat", "1 of 1", "hazat (1)", "dora"},
                                       {"szék", "széket", "1 of 1", "székot (1)", "dora"}};
        QTest::newRow("3: a comma and a typed line break, from the Hungarian file")
            << 3 << QList<QStringList>{{"Mari (ő) megy, iskola", "Mari az iskolába megy.", "1 of 1",
                                        "Mari az\niskolában megy. (1)", "csilla"}};
        QTest::newRow("4, from the German file with a column more")
            << 4 << QList<QStringList>{{"egy szép ……", "egy szép házat", "1 of 1", "egy szép házot (1)", "bela"}};
    }
    void itemsOfTheSelectedExercise()
    {
        QFETCH(int, downs);
        QFETCH(QList<QStringList>, items);
        QWidget *view = openClassView(m_folder);
        QVERIFY(view);
        QCOMPARE(focused(), list(view, "exercises"));
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(focused(), Qt::Key_Down);
        QTableView *missed = list(view, "items");
        QCOMPARE(headerTexts(missed), (QStringList{"Question", "Right answer", "Missed by", "Typed most often", "Who missed it"}));
        QCOMPARE(allRows(missed), items);
    }

    // The files that were not read, or not whole, each with the reason; a text
    // file and the folder inside are not looked at.
    void filesSkippedWithTheReason()
    {
        QWidget *view = openClassView(m_folder);
        QVERIFY(view);
        QTableView *files = list(view, "files");
        QCOMPARE(headerTexts(files), (QStringList{"File", "Why"}));
        QCOMPARE(allRows(files),
                 (QList<QStringList>{
                     {"dora.jsonl", "Read in part: damaged lines left out: 1."},
                     {"empty.csv", "Skipped: the file is empty."},
                     {"huge-line.csv", "Skipped: its first line is longer than 64 KB, so it is not a file of this program."},
                     {"junk.csv", "Skipped: not text, so not a file of results."},
                     {"other-program.csv",
                      "Skipped: not a file of this program: neither results saved by Results nor a history."},
                 }));
    }

    // A screen reader hears the line above the lists with the window, each row
    // whole with the names of its columns, and the line again on Ctrl+L.
    void heardRowByRow()
    {
        ScreenReaderListener listener;
        QWidget *view = openClassView(m_folder);
        QVERIFY(view);
        const QString summary = textOf(view, "summary");
        QCOMPARE(QAccessible::queryAccessibleInterface(view)->text(QAccessible::Description), summary);
        QCOMPARE(QAccessible::queryAccessibleInterface(list(view, "exercises"))->text(QAccessible::Name),
                 QStringLiteral("Exercises, each learner's last whole run:"));
        listener.take();
        QTest::keyClick(focused(), Qt::Key_Down);
        QCOMPARE(listener.take(), QStringLiteral("exercise 2a, variant normal, learners 4, median right first time 90%"));
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), list(view, "items"));
        QTRY_VERIFY2(listener.heard.contains(QStringLiteral(
                         "bank, right answer bankot, missed by 3 of 4 learners, typed most often bankat, by 3, "
                         "who missed it: anna, bela, dora")),
                     qPrintable(listener.heard.join(u'|')));
        listener.take();
        QTest::keyClick(focused(), Qt::Key_Down);
        QCOMPARE(listener.take(), QStringLiteral("kép, right answer képet, missed by 2 of 4 learners, typed most "
                                                 "often képot, by 1, who missed it: anna, bela"));
        QTest::keyClick(focused(), Qt::Key_Tab);
        QCOMPARE(focused(), list(view, "files"));
        QTest::keyClick(focused(), Qt::Key_End);
        QTRY_COMPARE(listener.heard.value(listener.heard.size() - 1),
                     QStringLiteral("other-program.csv, Skipped: not a file of this program: neither results saved "
                                    "by Results nor a history."));
        listener.take();
        QTest::keyClick(focused(), Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(listener.notices, QStringList{summary});
        // The access keys reach the lists and the buttons.
        QTest::keyClick(focused(), Qt::Key_E, Qt::AltModifier);
        QCOMPARE(focused(), list(view, "exercises"));
        QTest::keyClick(focused(), Qt::Key_S, Qt::AltModifier);
        QCOMPARE(focused(), list(view, "files"));
    }

    // Export summary writes one row per exercise and missed item, the exercise's
    // figures on each; Cancel writes nothing; a place that cannot be written says so.
    void exportWritesTheSummary_data()
    {
        QTest::addColumn<QString>("name"); // "" for Cancel
        QTest::addColumn<bool>("written");
        QTest::newRow("a file") << "summary.csv" << true;
        QTest::newRow("cancelled") << "" << false;
        QTest::newRow("a folder that is not there") << "no/such/folder/summary.csv" << false;
    }
    void exportWritesTheSummary()
    {
        QFETCH(QString, name);
        QFETCH(bool, written);
        QTemporaryDir out;
        QVERIFY(out.isValid());
        const QString path = name.isEmpty() ? QString() : out.filePath(name);
        QStringList asked;
        setSaveFileChooser([&](const QString &title, const QString &suggested) {
            asked << title << suggested;
            return path;
        });
        MessageLog log;
        QWidget *view = openClassView(m_folder);
        QVERIFY(view);
        click(button(view, QStringLiteral("exportSummary")));
        QCOMPARE(asked.value(0), QStringLiteral("Export the class summary"));
        QVERIFY2(asked.value(1).endsWith(QLatin1String(".csv")), qPrintable(asked.value(1)));
        if (!written) {
            QVERIFY(path.isEmpty() || !QFile::exists(path));
            QCOMPARE(log.messages.size(), name.isEmpty() ? 0 : 1);
            if (!name.isEmpty())
                QVERIFY2(log.lastText().startsWith(QStringLiteral("The summary could not be saved in ") + path),
                         qPrintable(log.lastText()));
            return;
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray expected =
            "# kvatoli04 class summary v1 en\r\n"
            "Exercise,Variant,Learners,Median right first time (%),Question,Right answer,Learners who missed it,"
            "Typed most often,Learners who typed it,Who missed it\r\n"
            "1a,normal,2,90,kert,kertbe,2,kertba,2,\"anna, csilla\"\r\n"
            "1a,normal,2,90,bolt,boltba,1,boltbe,1,csilla\r\n"
            "1a,normal,2,90,iskola,iskol\xc3\xa1" "ba,1,iskol\xc3\xa1" "be,1,csilla\r\n"
            "2a,normal,4,90,bank,bankot,3,bankat,3,\"anna, bela, dora\"\r\n"
            "2a,normal,4,90,k\xc3\xa9p,k\xc3\xa9pet,2,k\xc3\xa9pot,1,\"anna, bela\"\r\n"
            "2a,normal,4,90,l\xc3\xb3,lovat,2,l\xc3\xb3t,2,\"bela, dora\"\r\n"
            "2a,normal,4,90,aut\xc3\xb3,aut\xc3\xb3t,1,autot,1,bela\r\n"
            "2a,Plus,1,94,h\xc3\xa1z,h\xc3\xa1zat,1,hazat,1,dora\r\n"
            "2a,Plus,1,94,sz\xc3\xa9k,sz\xc3\xa9ket,1,sz\xc3\xa9kot,1,dora\r\n"
            "3,normal,1,94,\"Mari (\xc5\x91) megy, iskola\",Mari az iskol\xc3\xa1" "ba megy.,1,"
            "\"Mari az\niskol\xc3\xa1" "ban megy.\",1,csilla\r\n"
            "4,normal,1,92,egy sz\xc3\xa9p \xe2\x80\xa6\xe2\x80\xa6,egy sz\xc3\xa9p h\xc3\xa1zat,1,"
            "egy sz\xc3\xa9p h\xc3\xa1zot,1,bela\r\n";
        QCOMPARE(file.readAll(), expected);
        QVERIFY(log.messages.isEmpty());
        QCOMPARE(textOf(view, "status"), QStringLiteral("Summary exported to %1.").arg(path));
        // Opened again in the folder, the export is known and skipped, not taken for a learner.
        QVERIFY(QFile::copy(path, QDir(m_folder).filePath(QStringLiteral("zz-summary.csv"))));
        setFolderChooser([this](const QString &, const QString &) { return m_folder; });
        click(button(view, QStringLiteral("anotherFolder")));
        QVERIFY(QFile::remove(QDir(m_folder).filePath(QStringLiteral("zz-summary.csv"))));
        QCOMPARE(rowTexts(list(view, "files"), 5),
                 (QStringList{"zz-summary.csv", "Skipped: a class summary, not one learner's results."}));
        QVERIFY(textOf(view, "summary").contains(QLatin1String("Learners: 4,")));
    }

    // A folder with no learner's file says so; Export stays in the Tab order,
    // greyed with its reason; Open another folder reads the folder chosen.
    void folderWithoutLearners()
    {
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        QWidget *view = openClassView(empty.path());
        QVERIFY(view);
        QCOMPARE(textOf(view, "summary"),
                 QStringLiteral("The folder %1 holds no learner's file. The class view reads the CSV files that "
                                "Results saves and history files (.csv, .jsonl) in the folder itself, not in the "
                                "folders inside it.")
                     .arg(empty.path()));
        for (const char *name : {"exercises", "items", "files"})
            QCOMPARE(list(view, name)->model()->rowCount(), 0);
        auto *exportButton = qobject_cast<ReachableButton *>(button(view, QStringLiteral("exportSummary")));
        QVERIFY(!exportButton->isAvailable());
        QCOMPARE(exportButton->toolTip(), QStringLiteral("No learner's whole run to sum up."));
        int asked = 0;
        setSaveFileChooser([&](const QString &, const QString &) {
            ++asked;
            return QString();
        });
        QTest::keyClick(focused(), Qt::Key_X, Qt::AltModifier);
        QCOMPARE(focused(), exportButton);
        QCOMPARE(asked, 0);

        // The dialog starts in the folder shown; Cancel keeps it.
        QStringList started;
        setFolderChooser([&](const QString &, const QString &start) {
            started << start;
            return QString();
        });
        QTest::keyClick(focused(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(started, QStringList{empty.path()});
        QVERIFY(textOf(view, "summary").contains(QLatin1String("holds no learner's file")));
        setFolderChooser([this](const QString &, const QString &) { return m_folder; });
        QTest::keyClick(focused(), Qt::Key_O, Qt::AltModifier);
        QCOMPARE(list(view, "exercises")->model()->rowCount(), 5);
        QVERIFY(exportButton->isAvailable());
        QCOMPARE(focused(), list(view, "exercises"));
    }

    // One window for the program, like Results; F1 opens its handbook page.
    void oneWindowWithItsHandbookPage()
    {
        QWidget *view = openClassView(m_folder);
        QVERIFY(view);
        QWidget *again = openClassView(m_folder);
        QCOMPARE(again, view);
        int windows = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            windows += qobject_cast<ClassWindow *>(window) ? 1 : 0;
        QCOMPARE(windows, 1);
        QVERIFY(!view->isModal());
        QVERIFY(!view->testAttribute(Qt::WA_QuitOnClose)); // opened from Results, closing it ends nothing
        QTest::keyClick(view, Qt::Key_F1);
        QVERIFY(helpWindow() && helpWindow()->isVisible());
        QCOMPARE(helpWindow()->currentPage(), QStringLiteral("class.html"));
    }
};

QTEST_MAIN(TestClassView)
#include "test_class_view.moc"
