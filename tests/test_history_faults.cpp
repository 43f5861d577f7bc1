// The kept history when things go wrong, on temporary folders: damaged files of
// every kind, a notice in the learner's language, a long history with a few
// damaged bytes, folders that cannot be written, a disk that fills, a child
// process killed mid-write, and a torn line met where nothing can be kept aside
// (a read-only folder met as an unprivileged user, a full tmpfs).
#include "history/runlog.h"
#include "store/historyfile.h"
#include "store/keptplaces.h"

#include "shell/language.h"
#include "support/historyfixtures.h"
#include "support/othercopy.h"
#include "support/unwritableplace.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace k04d;
using namespace k04d::test;
using store::HistoryFile;

namespace {

enum class Outcome { Damaged, Newer, Torn, Fresh };

} // namespace

Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(k04d::test::UnwritablePlace::Kind)

class TestHistoryFaults : public QObject
{
    Q_OBJECT

    TemporaryHome m_home;
    QString folder() const { return m_home.folder(); }
    QString historyPath() const { return m_home.historyPath(); }

private slots:
    void init() { m_home.reset(); }

    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("content"); // "<directory>" puts a folder in the file's place
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QStringList>("readable");
        QTest::addColumn<QByteArray>("kept"); // what the file kept aside holds
        const QByteArray one = lineOf(makeRun(QStringLiteral("one")));
        const QByteArray two = lineOf(makeRun(QStringLiteral("two"), 1));
        const QByteArray three = lineOf(makeRun(QStringLiteral("three"), 2));
        const QStringList oneTwo{QStringLiteral("one"), QStringLiteral("two")};
        QByteArray notUtf8 = two;
        notUtf8.replace("két", "k\xe9t"); // Latin-1, as an old editor might save it
        const QByteArray halfThree = three.first(three.size() / 2);

        QTest::newRow("torn last line") << versionLine() + one + two + halfThree << Outcome::Torn << oneTwo
                                        << halfThree;
        QTest::newRow("torn last line, its break only") << versionLine() + one + two + three.chopped(1) << Outcome::Torn
                                                        << oneTwo << three.chopped(1);
        QTest::newRow("truncated mid-line in the middle")
            << versionLine() + one + two.first(20) + '\n' + three << Outcome::Damaged
            << QStringList{QStringLiteral("one"), QStringLiteral("three")} << two.first(20) + '\n';
        QTest::newRow("a damaged line and a torn last line")
            << versionLine() + one + "{\"exer\x01\n" + two + halfThree << Outcome::Damaged << oneTwo
            << "{\"exer\x01\n" + halfThree;
        QTest::newRow("truncated in the version line") << versionLine().first(9) << Outcome::Damaged << QStringList()
                                                       << versionLine().first(9);
        static const char garbage[] = "\x7f" "ELF\x02\x01\x00\x00\n\xff\xfe\n\x00\x01";
        QTest::newRow("binary garbage") << QByteArray(garbage, sizeof garbage - 1) << Outcome::Damaged << QStringList()
                                        << QByteArray(garbage, sizeof garbage - 1);
        QTest::newRow("a damaged version line") << "{\"kvatoli04-hist\n" + one + two << Outcome::Damaged << oneTwo
                                                << QByteArray("{\"kvatoli04-hist\n");
        const QByteArray newer = QByteArray("{\"kvatoli04-history\":2}\n{\"runs\":[]}\n") + one;
        QTest::newRow("newer version") << newer << Outcome::Newer << QStringList() << newer;
        QTest::newRow("invalid UTF-8") << versionLine() + one + notUtf8 << Outcome::Damaged
                                       << QStringList{QStringLiteral("one")} << notUtf8;
        QTest::newRow("another program's file") << QByteArray("[General]\nreadAloud=true\n") << Outcome::Damaged
                                                << QStringList() << QByteArray("[General]\nreadAloud=true\n");
        QTest::newRow("a run line that is valid JSON, not a run")
            << versionLine() + one + "{\"exercise\":\"9z\"}\n" << Outcome::Damaged << QStringList{QStringLiteral("one")}
            << QByteArray("{\"exercise\":\"9z\"}\n");
        QByteArray askedWords = two;
        askedWords.replace("\"missed\":", "\"asked\":[\"3\"],\"missed\":");
        QTest::newRow("a run whose asked items are not numbers")
            << versionLine() + one + askedWords << Outcome::Damaged << QStringList{QStringLiteral("one")} << askedWords;
        QTest::newRow("empty") << QByteArray() << Outcome::Fresh << QStringList() << QByteArray();
        QTest::newRow("a directory in its place") << QByteArray("<directory>") << Outcome::Damaged << QStringList()
                                                  << QByteArray();
    }
    // The program starts as always: the readable runs are there, what could not
    // be read is kept aside unchanged (a whole file only when none of it is a
    // history of this version), the next start finds a sound history and says nothing.
    void damagedFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(Outcome, outcome);
        QFETCH(QStringList, readable);
        QFETCH(QByteArray, kept);
        QVERIFY(QDir().mkpath(folder()));
        const bool directory = content == "<directory>";
        if (directory) {
            QVERIFY(QDir().mkpath(historyPath()));
            writeBytes(historyPath() + QStringLiteral("/inside"), "kept");
        } else {
            writeBytes(historyPath(), content);
        }

        RunLog &log = RunLog::instance();
        QCOMPARE(markers(log.runs()), readable);
        const QStringList aside = keptAside(folder());
        if (outcome == Outcome::Fresh) {
            QVERIFY(log.notice().isEmpty());
            QVERIFY(aside.isEmpty());
        } else {
            QCOMPARE(aside.size(), 1);
            const QString keptPath = folder() + QLatin1Char('/') + aside.first();
            QVERIFY2(log.notice().contains(keptPath), qPrintable(log.notice()));
            QCOMPARE(log.notice().count(keptPath), 1);
            if (outcome == Outcome::Torn) {
                // Only the cut-off bytes, the rest stays in place.
                QVERIFY(aside.first().startsWith(QStringLiteral("history-torn-")));
                QCOMPARE(readBytes(keptPath), kept);
            } else if (directory) {
                QCOMPARE(readBytes(keptPath + QStringLiteral("/inside")), QByteArray("kept"));
            } else {
                QCOMPARE(readBytes(keptPath), kept);
                QVERIFY(log.notice().contains(outcome == Outcome::Newer ? QStringLiteral("newer")
                                                                       : QStringLiteral("damaged")));
            }
        }

        // A new run is kept, and the next start reads everything without a word.
        log.add(makeRun(QStringLiteral("after")));
        log.keepIn(folder());
        QCOMPARE(markers(log.runs()), readable + QStringList{QStringLiteral("after")});
        QVERIFY(log.notice().isEmpty());
        QCOMPARE(keptAside(folder()), aside);
    }

    // The learner reads the notice in the program's language, the paths as they are.
    void noticeInTheLearnersLanguage()
    {
        QVERIFY(QDir().mkpath(folder()));
        writeBytes(historyPath(), "garbage\x01\n");
        useLanguage(QLocale(QLocale::German));
        QVERIFY(RunLog::instance().runs().isEmpty()); // read now, in German
        const QString notice = RunLog::instance().notice();
        useLanguage(QLocale(QLocale::English));
        QVERIFY2(notice.startsWith(QStringLiteral("Ihre früheren Ergebnisse")), qPrintable(notice));
        QVERIFY(notice.contains(historyPath()));
        QVERIFY(notice.contains(folder() + QStringLiteral("/history-damaged-")));
    }

    // A long history with a few damaged bytes in the middle: every other run is
    // read, only those bytes are kept aside, the file is whole again, and the next
    // start says nothing.
    void damageCostsOnlyTheDamagedBytes()
    {
        QByteArray before, after;
        for (int i = 0; i < 5000; ++i) {
            before += lineOf(makeRun(QString::number(i), i));
            after += lineOf(makeRun(QString::number(5000 + i), i));
        }
        const QByteArray damaged = QByteArray(199, '\xff') + '\n';
        m_home.makeHistory({});
        writeBytes(historyPath(), versionLine() + before + damaged + after);

        const HistoryFile::Result read = HistoryFile(folder()).load();
        QCOMPARE(read.runs.size(), 10000);
        QCOMPARE(read.runs.last().missed.first().question, QStringLiteral("9999"));
        const QStringList aside = keptAside(folder());
        QCOMPARE(aside.size(), 1);
        const QString keptPath = folder() + QLatin1Char('/') + aside.first();
        QCOMPARE(readBytes(keptPath), damaged);
        QVERIFY2(read.notice.contains(keptPath) && read.notice.contains(QStringLiteral("damaged")),
                 qPrintable(read.notice));
        QCOMPARE(readBytes(historyPath()), versionLine() + before + after);
        QVERIFY(HistoryFile(folder()).load().notice.isEmpty());
    }

    void folderCannotBeWritten_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no HOME") << "no home" << "HOME is not set";
        QTest::newRow("a file where the folder should be") << "file in the way" << "Not a directory";
        QTest::newRow("read-only folder") << "read-only" << "cannot be written to";
        // Even root may not make folders in /sys.
        QTest::newRow("a folder no one may write in") << "sysfs" << "/sys/kvatoli04 cannot be written to";
    }
    // The program runs on, this life's runs show, and the notice says why they
    // cannot be kept; an earlier history in a read-only folder still shows.
    void folderCannotBeWritten()
    {
        QFETCH(QString, situation);
        QFETCH(QString, reason);
        QList<RunRecord> earlier;
        if (situation == QLatin1String("no home")) {
            qunsetenv("HOME");
            qunsetenv("XDG_STATE_HOME");
        } else if (situation == QLatin1String("file in the way")) {
            writeBytes(m_home.filePath(QStringLiteral("state")), "not a folder");
        } else if (situation == QLatin1String("sysfs")) {
            qputenv("XDG_STATE_HOME", "/sys");
        } else {
            if (::geteuid() == 0)
                QSKIP("root writes in a read-only folder");
            earlier = {makeRun(QStringLiteral("earlier"))};
            m_home.makeHistory(earlier);
            QVERIFY(QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner));
        }
        RunLog &log = RunLog::instance();
        log.keepIn(store::historyFolder());
        QSignalSpy added(&log, &RunLog::added);
        log.add(makeRun(QStringLiteral("today")));
        QCOMPARE(added.size(), 1);
        QCOMPARE(markers(log.runs()), markers(earlier) + QStringList{QStringLiteral("today")});
        QVERIFY2(log.notice().contains(QStringLiteral("cannot be kept")), qPrintable(log.notice()));
        QVERIFY2(log.notice().contains(reason), qPrintable(log.notice()));
        QCOMPARE(log.waiting(Exercise::E2a, false).size(), 2);
        if (situation == QLatin1String("read-only")) {
            QVERIFY(QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            QCOMPARE(markers(HistoryFile(folder()).load().runs), markers(earlier));
        }
    }

    // A write that fails midway (the disk full) leaves no half line; the run stays
    // in the log and goes to the file with the next one that can be written.
    void writeFailsMidLife()
    {
        RunLog &log = RunLog::instance();
        log.add(makeRun(QStringLiteral("kept")));
        const QByteArray before = readBytes(historyPath());

        struct rlimit old;
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
        struct rlimit small = old;
        small.rlim_cur = static_cast<rlim_t>(before.size() + 40);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
        log.add(makeRun(QStringLiteral("while full"), 1));
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &old), 0);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(readBytes(historyPath()), before);
        QVERIFY2(log.notice().contains(QStringLiteral("is full")), qPrintable(log.notice()));
        QCOMPARE(markers(log.runs()), (QStringList{QStringLiteral("kept"), QStringLiteral("while full")}));

        log.add(makeRun(QStringLiteral("later"), 2));
        QCOMPARE(markers(HistoryFile(folder()).load().runs),
                 (QStringList{QStringLiteral("kept"), QStringLiteral("while full"), QStringLiteral("later")}));
    }

    void killedMidWrite_data()
    {
        QTest::addColumn<QByteArray>("point");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("tornNotice");
        QTest::newRow("half a run appended") << QByteArray("mid-append") << "append" << true;
        QTest::newRow("Forget all: new file synced, not renamed") << QByteArray("before-rename") << "clear" << false;
    }
    // A child process killed at a named point of a write: every earlier run reads back.
    void killedMidWrite()
    {
        QFETCH(QByteArray, point);
        QFETCH(QString, mode);
        QFETCH(bool, tornNotice);
        const QList<RunRecord> earlier{makeRun(QStringLiteral("one")), makeRun(QStringLiteral("two"), 1)};
        m_home.makeHistory(earlier);

        std::unique_ptr<QProcess> child = startOtherCopy({mode, folder(), QStringLiteral("1"), QStringLiteral("child")},
                                                         {.killAt = point});
        QVERIFY(child->waitForFinished(30000));
        QCOMPARE(child->exitStatus(), QProcess::CrashExit);

        RunLog &log = RunLog::instance();
        QCOMPARE(markers(log.runs()), markers(earlier));
        QCOMPARE(log.notice().isEmpty(), !tornNotice);
        log.add(makeRun(QStringLiteral("three"), 2));
        QCOMPARE(markers(HistoryFile(folder()).load().runs), markers(earlier) + QStringList{QStringLiteral("three")});
    }

    void tornLineThenAnAppend_data()
    {
        QTest::addColumn<UnwritablePlace::Kind>("place");
        QTest::newRow("read-only folder") << UnwritablePlace::Kind::ReadOnlyFolder;
        QTest::newRow("full disk") << UnwritablePlace::Kind::FullDisk;
    }
    // A copy killed mid-append leaves a torn line; another copy, already running,
    // then appends where no file can be made to keep the torn bytes in. The run it
    // reports written is whole on disk after a whole line, and the next start
    // reads every run.
    void tornLineThenAnAppend()
    {
        QFETCH(UnwritablePlace::Kind, place);
        UnwritablePlace unwritable(place, folder());
        if (!unwritable.unavailable().isEmpty())
            QSKIP(qPrintable(unwritable.unavailable()));
        m_home.makeHistory({makeRun(QStringLiteral("one")), makeRun(QStringLiteral("two"), 1)});
        unwritable.handOver();
        std::unique_ptr<QProcess> writer = startOtherCopy({"append-when-told", folder(), "promised"},
                                                          {.killAt = {}, .asNobody = unwritable.copiesRunAsNobody()});
        QCOMPARE(nextLine(*writer), QByteArray("loaded"));
        std::unique_ptr<QProcess> killed = startOtherCopy({"append", folder(), "1", "killed"}, {.killAt = "mid-append"});
        QVERIFY(killed->waitForFinished(30000));
        QCOMPARE(killed->exitStatus(), QProcess::CrashExit);
        unwritable.shut();

        writer->write("append\n");
        QCOMPARE(nextLine(*writer), QByteArray("written"));
        QVERIFY(writer->waitForFinished(30000));
        QCOMPARE(writer->exitCode(), 0);
        const HistoryFile::Result read = HistoryFile(folder()).load();
        QCOMPARE(markers(read.runs),
                 (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("promised")}));
        QVERIFY2(read.notice.isEmpty(), qPrintable(read.notice));
        const QString notice = QString::fromLocal8Bit(writer->readAll());
        QVERIFY2(notice.contains(QStringLiteral("left out")) && notice.contains(unwritable.reason()),
                 qPrintable(notice));
        QCOMPARE(keptAside(folder()), QStringList()); // nor an empty file begun
    }

    void damageWhereNothingCanBeKeptAside_data()
    {
        QTest::addColumn<UnwritablePlace::Kind>("place");
        QTest::addColumn<QByteArray>("damage"); // ending in a line break: a line in the middle
        const QByteArray torn = lineOf(makeRun(QStringLiteral("three"), 2)).first(60);
        const QByteArray garbled("{\"exercise\":\"2a\",\x01}\n");
        QTest::newRow("read-only folder, torn last line") << UnwritablePlace::Kind::ReadOnlyFolder << torn;
        QTest::newRow("read-only folder, damaged line") << UnwritablePlace::Kind::ReadOnlyFolder << garbled;
        QTest::newRow("full disk, torn last line") << UnwritablePlace::Kind::FullDisk << torn;
        QTest::newRow("full disk, damaged line") << UnwritablePlace::Kind::FullDisk << garbled;
    }
    // A start that finds damage where no file can be made: every readable run
    // shows, the notice says what was left out and the true reason it could not be
    // kept apart, and no file is left beside the history. A torn line is cut off;
    // a damaged line stays in the file for a later start to keep aside.
    void damageWhereNothingCanBeKeptAside()
    {
        QFETCH(UnwritablePlace::Kind, place);
        QFETCH(QByteArray, damage);
        UnwritablePlace unwritable(place, folder());
        if (!unwritable.unavailable().isEmpty())
            QSKIP(qPrintable(unwritable.unavailable()));
        const QByteArray one = lineOf(makeRun(QStringLiteral("one")));
        const QByteArray two = lineOf(makeRun(QStringLiteral("two"), 1));
        const bool torn = !damage.endsWith('\n');
        const QByteArray content = torn ? versionLine() + one + two + damage : versionLine() + one + damage + two;
        m_home.makeHistory({});
        HistoryFile(folder()).load(); // the program ran here before: its lock file is there
        writeBytes(historyPath(), content);
        unwritable.handOver();
        unwritable.shut();

        std::unique_ptr<QProcess> copy = startOtherCopy({"load", folder()},
                                                        {.killAt = {}, .asNobody = unwritable.copiesRunAsNobody()});
        QVERIFY(copy->waitForFinished(30000));
        QCOMPARE(copy->exitCode(), 0);
        QCOMPARE(nextLine(*copy), QByteArray("one|two"));
        QCOMPARE(keptAside(folder()), QStringList()); // nor an empty file begun
        const QString notice = QString::fromLocal8Bit(copy->readAll());
        QVERIFY2(!notice.contains(QStringLiteral("Success")), qPrintable(notice));
        QVERIFY2(notice.contains(QStringLiteral("left out")) && notice.contains(unwritable.reason()),
                 qPrintable(notice));
        QCOMPARE(readBytes(historyPath()), torn ? versionLine() + one + two : content);
    }
};

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0) {
        QCoreApplication app(argc, argv);
        return otherCopyMain(QCoreApplication::arguments().mid(2));
    }
    QApplication app(argc, argv);
    TestHistoryFaults test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_history_faults.moc"
