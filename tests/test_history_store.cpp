// The kept history at work below the windows, on temporary folders: where it
// lives, read once the main menu is painted, a round trip, the record on disk
// before its row can show, two processes writing at once, a copy left idle
// through rewrites, another copy's runs read on, Forget all, and the bound.
// What goes wrong (damage, kills, folders and disks that cannot be written):
// test_history_faults.cpp.
#include "exercises/accusative/content.h"
#include "history/runlog.h"
#include "store/historyfile.h"
#include "store/keptplaces.h"
#include "store/runcodec.h"

#include "shell/aboutwindow.h"
#include "shell/startprogram.h"
#include "shell/windows.h"
#include "support/historyfixtures.h"
#include "support/othercopy.h"
#include "support/program.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

using namespace k04d;
using namespace k04d::test;
using store::HistoryFile;

class TestHistoryStore : public QObject
{
    Q_OBJECT

    TemporaryHome m_home;
    QString folder() const { return m_home.folder(); }
    QString historyPath() const { return m_home.historyPath(); }

private slots:
    void init() { m_home.reset(); }

    void keptPlaces_data()
    {
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QByteArray>("stateHome");
        QTest::addColumn<QString>("expected");
        QTest::newRow("default under HOME") << QByteArray("/home/anna") << QByteArray()
                                            << QStringLiteral("/home/anna/.local/state/kvatoli04");
        QTest::newRow("XDG_STATE_HOME") << QByteArray("/home/anna") << QByteArray("/srv/state/")
                                        << QStringLiteral("/srv/state/kvatoli04");
        QTest::newRow("relative XDG_STATE_HOME is ignored")
            << QByteArray("/home/anna") << QByteArray("state") << QStringLiteral("/home/anna/.local/state/kvatoli04");
        QTest::newRow("no HOME") << QByteArray() << QByteArray() << QString();
        QTest::newRow("no HOME, XDG_STATE_HOME set") << QByteArray() << QByteArray("/srv/state")
                                                     << QStringLiteral("/srv/state/kvatoli04");
    }
    void keptPlaces()
    {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, stateHome);
        QFETCH(QString, expected);
        if (home.isEmpty())
            qunsetenv("HOME");
        else
            qputenv("HOME", home);
        if (stateHome.isEmpty())
            qunsetenv("XDG_STATE_HOME");
        else
            qputenv("XDG_STATE_HOME", stateHome);
        QCOMPARE(store::historyFolder(), expected);
    }

    // Start-up neither reads nor makes the history; once the main menu is
    // painted it is read, on a thread, and announced.
    void readAfterTheMainMenu()
    {
        RunLog &log = RunLog::instance();
        log.keepIn(store::historyFolder());
        k04d::startProgram();
        showAbout()->timer1()->stop(); // the splash stays, however slow the build
        QWidget *splash = test::visibleWindow(QStringLiteral("sobre"));
        QVERIFY(splash && QTest::qWaitForWindowExposed(splash));
        QTest::qWait(50);
        QVERIFY(!QFileInfo::exists(m_home.filePath(QStringLiteral("state"))));
        test::resetProgram();
        m_home.makeHistory({makeRun(QStringLiteral("yesterday"))});
        log.keepIn(store::historyFolder()); // the next start

        QSignalSpy reloaded(&log, &RunLog::reloaded);
        QWidget *menu = test::openMainMenu();
        QVERIFY(reloaded.isEmpty());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QTRY_COMPARE(reloaded.size(), 1);
        QCOMPARE(markers(log.runs()), QStringList{QStringLiteral("yesterday")});
        test::resetProgram();
    }

    // Words missed yesterday wait today: Practise mistakes is enabled in the
    // window from the start and asks exactly those words.
    void practiseWaitsFromAnEarlierDay()
    {
        const auto question = [](int index) { return QString::fromUtf8(accusative::kNounItems[index].question); };
        RunRecord yesterday;
        yesterday.exercise = Exercise::E2a;
        yesterday.started = QDateTime::currentDateTimeUtc().addDays(-1);
        yesterday.finished = yesterday.started.addSecs(300);
        yesterday.items = 17;
        for (int index : {2, 5})
            yesterday.missed.append(MissedItem{.item = index,
                                               .question = question(index),
                                               .answer = QString::fromUtf8(accusative::kNounItems[index].answer),
                                               .wrongTries = 1,
                                               .solutionShown = false,
                                               .wrongAnswers = {QStringLiteral("x")}});
        m_home.makeHistory({yesterday});
        RunLog::instance().keepIn(folder()); // the next start

        test::openMainMenu();
        QWidget *w = test::openExercise(Exercise::E2a);
        QVERIFY(w);
        auto *practise = w->findChild<QAction *>(QStringLiteral("mnuPractise"));
        QVERIFY(practise);
        QTRY_VERIFY(practise->isEnabled());
        QCOMPARE(practise->toolTip(), QStringLiteral("Mistakes waiting to be practised: 2."));
        practise->trigger();
        const QString asked = w->findChild<QLineEdit *>(QStringLiteral("Text1"))->text();
        QVERIFY2(asked == question(2) || asked == question(5), qPrintable(asked));
        test::resetProgram();
    }

    // Every field, Hungarian letters, commas, quotes, tabs and line breaks come
    // back as written, one run a line after the version line.
    void roundTrip()
    {
        HistoryFile writer(folder());
        QVERIFY(writer.load().notice.isEmpty());
        QList<RunRecord> runs{makeRun(QStringLiteral("Ez egy ... (5)")), makeRun(QStringLiteral("két"), 1),
                              makeRun(QStringLiteral("harmadik"), 2, Exercise::E5)};
        runs[1].asked = {0, 3, 7, 11}; // the first has none, as a run kept before runs named their items
        QVERIFY(writer.append({runs[0]}).written);
        QVERIFY(writer.append({runs[1], runs[2]}).written);

        const HistoryFile::Result read = HistoryFile(folder()).load();
        QVERIFY(read.notice.isEmpty());
        QCOMPARE(read.runs, runs);
        const QList<QByteArray> lines = readBytes(historyPath()).split('\n');
        QCOMPARE(lines.size(), 5); // version, three runs, nothing after the last break
        QCOMPARE(lines.first(), store::headerLine());
        QVERIFY(lines.last().isEmpty());
        QVERIFY(QString::fromUtf8(lines[1]).contains(QStringLiteral("egy ötöst")));
        QVERIFY(!lines[1].contains("\"asked\""));
        QVERIFY(lines[2].contains("\"asked\":[0,3,7,11]"));
    }

    // When added() lets the Results window show the row, the run is already in the file.
    void recordOnDiskBeforeAdded()
    {
        RunLog &log = RunLog::instance();
        QList<RunRecord> onDisk;
        const QMetaObject::Connection connection = connect(&log, &RunLog::added, this, [&] {
            onDisk = HistoryFile(folder()).load().runs;
        });
        log.add(makeRun(QStringLiteral("first")));
        log.add(makeRun(QStringLiteral("second"), 1));
        disconnect(connection);
        QCOMPARE(markers(onDisk), (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
        QCOMPARE(markers(log.runs()), markers(onDisk));
    }

    // Two copies appending at once both keep all their runs.
    void twoProcessesAtOnce()
    {
        const int count = 60;
        HistoryFile(folder()).load();
        std::unique_ptr<QProcess> first = startOtherCopy({"append", folder(), QString::number(count), "first"});
        std::unique_ptr<QProcess> second = startOtherCopy({"append", folder(), QString::number(count), "second"});
        for (QProcess *child : {first.get(), second.get()}) {
            QVERIFY(child->waitForFinished(60000));
            QCOMPARE(child->exitStatus(), QProcess::NormalExit);
            QCOMPARE(child->exitCode(), 0);
        }
        const HistoryFile::Result read = HistoryFile(folder()).load();
        QVERIFY(read.notice.isEmpty());
        QStringList found = markers(read.runs);
        QCOMPARE(found.size(), 2 * count);
        found.sort();
        QStringList expected;
        for (const char *tag : {"first", "second"})
            for (int i = 0; i < count; ++i)
                expected.append(QStringLiteral("%1-%2").arg(QLatin1String(tag)).arg(i));
        expected.sort();
        QCOMPARE(found, expected);
    }

    // A copy left idle while another rewrites the history again and again (Forget
    // all, trims) reads what is on disk, also when a new file gets the inode number
    // of the one it read (ext4 gives freed numbers out again).
    void idleCopyThroughRewrites()
    {
        m_home.makeHistory({makeRun(QStringLiteral("old one")), makeRun(QStringLiteral("old two"), 1)});
        HistoryFile idle(folder());
        QCOMPARE(idle.load().runs.size(), 2);
        struct stat read;
        QCOMPARE(::stat(QFile::encodeName(historyPath()).constData(), &read), 0);
        HistoryFile busy(folder());
        busy.load();
        // ext4 gives the first file's number to the second rewrite's file when nothing holds it.
        for (int rewrite = 1; rewrite <= 5; ++rewrite) {
            QVERIFY(busy.clear().written);
            QVERIFY(busy.append({makeRun(QStringLiteral("new one")), makeRun(QStringLiteral("new two"), 1),
                                 makeRun(QStringLiteral("new three"), 2)})
                        .written);
            struct stat now;
            QCOMPARE(::stat(QFile::encodeName(historyPath()).constData(), &now), 0);
            if (rewrite >= 2 && now.st_ino == read.st_ino)
                break;
        }
        const HistoryFile::Result readOn = idle.readOn();
        QVERIFY(readOn.replaced);
        QCOMPARE(markers(readOn.runs), markers(HistoryFile(folder()).load().runs));
    }

    // The runs another copy adds show here when the waiting mistakes or the
    // Results window ask again; a copy that forgets all is followed.
    void anotherCopysRuns()
    {
        RunLog &log = RunLog::instance();
        log.add(makeRun(QStringLiteral("mine")));
        HistoryFile other(folder());
        other.load();
        RunRecord theirs = makeRun(QStringLiteral("theirs"), 2);
        theirs.exercise = Exercise::E1b;
        QVERIFY(other.append({theirs}).written);

        QSignalSpy added(&log, &RunLog::added);
        QSignalSpy reloaded(&log, &RunLog::reloaded);
        QCOMPARE(log.waiting(Exercise::E1b, false).value(0).question, QStringLiteral("theirs"));
        QCOMPARE(added.size(), 1);
        log.refresh();
        QCOMPARE(added.size(), 1);
        QCOMPARE(markers(log.runs()), (QStringList{QStringLiteral("mine"), QStringLiteral("theirs")}));

        // Our next run goes after theirs; theirs written meanwhile comes with it.
        QVERIFY(other.append({makeRun(QStringLiteral("theirs again"), 4)}).written);
        log.add(makeRun(QStringLiteral("mine again"), 6));
        QCOMPARE(markers(log.runs()), markers(HistoryFile(folder()).load().runs));

        QVERIFY(other.clear().written);
        log.refresh();
        QCOMPARE(reloaded.size(), 1);
        QVERIFY(log.runs().isEmpty());
        QVERIFY(log.waiting(Exercise::E1b, false).isEmpty());
    }

    // Forget all results empties the kept history too.
    void forgetAll()
    {
        RunLog &log = RunLog::instance();
        log.add(makeRun(QStringLiteral("one")));
        QSignalSpy cleared(&log, &RunLog::cleared);
        log.clear();
        QCOMPARE(cleared.size(), 1);
        QVERIFY(log.runs().isEmpty());
        QCOMPARE(readBytes(historyPath()), versionLine());
        log.keepIn(folder());
        QVERIFY(log.runs().isEmpty());
        QVERIFY(log.waiting(Exercise::E2a, false).isEmpty());
    }

    // Bounded: once kSlack runs above the bound, a rewrite keeps the newest kBound.
    void bounded()
    {
        const qsizetype full = HistoryFile::kBound + HistoryFile::kSlack;
        QVERIFY(QDir().mkpath(folder()));
        QByteArray bytes = versionLine();
        for (qsizetype i = 0; i < full; ++i)
            bytes += lineOf(makeRun(QString::number(i)));
        writeBytes(historyPath(), bytes);

        RunLog &log = RunLog::instance();
        QCOMPARE(log.runs().size(), full);
        QSignalSpy reloaded(&log, &RunLog::reloaded);
        log.add(makeRun(QStringLiteral("newest")));
        QCOMPARE(reloaded.size(), 1);
        QCOMPARE(log.runs().size(), HistoryFile::kBound);
        const QList<RunRecord> kept = HistoryFile(folder()).load().runs;
        QCOMPARE(kept.size(), HistoryFile::kBound);
        QCOMPARE(kept.first().missed.first().question, QString::number(full + 1 - HistoryFile::kBound));
        QCOMPARE(kept.last().missed.first().question, QStringLiteral("newest"));
        QCOMPARE(markers(log.runs()), markers(kept));
    }
};

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        return otherCopyMain(QCoreApplication::arguments().mid(2));
    }
    QApplication app(argc, argv);
    TestHistoryStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_history_store.moc"
