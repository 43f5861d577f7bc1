// The kept history below the windows, on temporary folders: a round trip, the
// record on disk before its row can show, damaged files of every kind, folders
// that cannot be written, a child process killed mid-write, two processes
// writing at once, the bound, and another copy's runs read on.
#include "exercises/accusative/content.h"
#include "record/runlog.h"
#include "store/historyfile.h"
#include "store/keptplaces.h"
#include "store/runcodec.h"

#include "shell/language.h"
#include "shell/aboutwindow.h"
#include "shell/startprogram.h"
#include "shell/windows.h"
#include "support/program.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace k04d;
using store::HistoryFile;

namespace {

// A run whose first missed item carries `marker`, with the words and characters
// a typed answer may hold.
RunRecord makeRun(const QString &marker, int minute = 0, Exercise exercise = Exercise::E2a)
{
    RunRecord run;
    run.exercise = exercise;
    run.plus = minute % 2 == 1;
    run.kind = minute % 3 == 2 ? RunKind::Mistakes : RunKind::Whole;
    run.started = QDateTime(QDate(2026, 12, 13), QTime(9, 0), Qt::UTC).addSecs(60 * minute);
    run.finished = run.started.addMSecs(95'250);
    run.items = 12;
    run.missed.append(MissedItem{.item = 3,
                                 .question = marker,
                                 .answer = QStringLiteral("egy ötöst"),
                                 .wrongTries = 2,
                                 .solutionShown = false,
                                 .wrongAnswers = {QStringLiteral("ötöt, \"talán\""), QStringLiteral("két\nsor\tő")}});
    run.missed.append(MissedItem{.item = 7, .question = QStringLiteral("Látok egy ..."), .answer = QStringLiteral("széket"),
                                 .wrongTries = 0, .solutionShown = true, .wrongAnswers = {}});
    return run;
}

QByteArray lineOf(const RunRecord &run)
{
    return store::encodeRun(run) + '\n';
}

QByteArray header()
{
    return store::headerLine() + '\n';
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Files kept aside by the history in `folder` (name starting with history-).
QStringList keptAside(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("history-*")}, QDir::AllEntries | QDir::NoDotAndDotDot);
}

QStringList markers(const QList<RunRecord> &runs)
{
    QStringList found;
    for (const RunRecord &run : runs)
        found.append(run.missed.value(0).question);
    return found;
}

// The test binary run again as a second copy of the program: `mode` is append
// (N runs marked with the tag) or clear; K04D_STORE_KILL_AT may kill it midway.
int childMain(const QStringList &arguments)
{
    const QString mode = arguments.value(0);
    HistoryFile history(arguments.value(1));
    history.load();
    if (mode == QLatin1String("clear"))
        return history.clear().written ? 0 : 1;
    const int count = arguments.value(2).toInt();
    for (int i = 0; i < count; ++i)
        if (!history.append({makeRun(QStringLiteral("%1-%2").arg(arguments.value(3)).arg(i), i)}).written)
            return 1;
    return 0;
}

QProcess *startChild(const QStringList &arguments, const QByteArray &killAt = {})
{
    auto *child = new QProcess;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!killAt.isEmpty())
        environment.insert(QStringLiteral("K04D_STORE_KILL_AT"), QString::fromLatin1(killAt));
    child->setProcessEnvironment(environment);
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--child")} + arguments);
    return child;
}

enum class Outcome { Damaged, Newer, Torn, Fresh };

} // namespace

Q_DECLARE_METATYPE(Outcome)

class TestHistoryStore : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QString folder() const { return m_home.filePath(QStringLiteral("state/kvatoli04")); }
    QString historyPath() const { return folder() + QStringLiteral("/history.jsonl"); }
    // The file as the program writes it, with these runs.
    void makeHistory(const QList<RunRecord> &runs)
    {
        QVERIFY(QDir().mkpath(folder()));
        QByteArray bytes = header();
        for (const RunRecord &run : runs)
            bytes += lineOf(run);
        writeBytes(historyPath(), bytes);
    }

private slots:
    void init()
    {
        QVERIFY(m_home.isValid());
        QDir(m_home.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_home.path()));
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_STATE_HOME", m_home.filePath(QStringLiteral("state")).toUtf8());
        RunLog::instance().keepIn(folder());
    }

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
        makeHistory({makeRun(QStringLiteral("yesterday"))});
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
        makeHistory({yesterday});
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
        const QList<RunRecord> runs{makeRun(QStringLiteral("Ez egy ... (5)")), makeRun(QStringLiteral("két"), 1),
                                    makeRun(QStringLiteral("harmadik"), 2, Exercise::E5)};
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

    void damagedFile_data()
    {
        QTest::addColumn<QByteArray>("content"); // "<directory>" puts a folder in the file's place
        QTest::addColumn<Outcome>("outcome");
        QTest::addColumn<QStringList>("readable");
        const QByteArray one = lineOf(makeRun(QStringLiteral("one")));
        const QByteArray two = lineOf(makeRun(QStringLiteral("two"), 1));
        const QByteArray three = lineOf(makeRun(QStringLiteral("three"), 2));
        const QStringList oneTwo{QStringLiteral("one"), QStringLiteral("two")};
        QByteArray notUtf8 = two;
        notUtf8.replace("két", "k\xe9t"); // Latin-1, as an old editor might save it

        QTest::newRow("torn last line") << header() + one + two + three.first(three.size() / 2) << Outcome::Torn
                                        << oneTwo;
        QTest::newRow("torn last line, its break only") << header() + one + two + three.chopped(1) << Outcome::Torn
                                                        << oneTwo;
        QTest::newRow("truncated mid-line in the middle")
            << header() + one + two.first(20) + '\n' + three << Outcome::Damaged
            << QStringList{QStringLiteral("one"), QStringLiteral("three")};
        QTest::newRow("truncated in the version line") << header().first(9) << Outcome::Damaged << QStringList();
        static const char garbage[] = "\x7f" "ELF\x02\x01\x00\x00\n\xff\xfe\n\x00\x01";
        QTest::newRow("binary garbage") << QByteArray(garbage, sizeof garbage - 1)
                                        << Outcome::Damaged << QStringList();
        QTest::newRow("newer version") << QByteArray("{\"kvatoli04-history\":2}\n{\"runs\":[]}\n") + one
                                       << Outcome::Newer << QStringList();
        QTest::newRow("invalid UTF-8") << header() + one + notUtf8 << Outcome::Damaged
                                       << QStringList{QStringLiteral("one")};
        QTest::newRow("another program's file") << QByteArray("[General]\nreadAloud=true\n") << Outcome::Damaged
                                                << QStringList();
        QTest::newRow("a run line that is valid JSON, not a run")
            << header() + one + "{\"exercise\":\"9z\"}\n" << Outcome::Damaged << QStringList{QStringLiteral("one")};
        QTest::newRow("empty") << QByteArray() << Outcome::Fresh << QStringList();
        QTest::newRow("a directory in its place") << QByteArray("<directory>") << Outcome::Damaged << QStringList();
    }
    // The program starts as always: the readable runs are there, a damaged file is
    // kept aside unchanged, the next start finds a sound history and says nothing.
    void damagedFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(Outcome, outcome);
        QFETCH(QStringList, readable);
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
                QCOMPARE(readBytes(keptPath), content.sliced(content.lastIndexOf('\n') + 1));
            } else if (directory) {
                QCOMPARE(readBytes(keptPath + QStringLiteral("/inside")), QByteArray("kept"));
            } else {
                QCOMPARE(readBytes(keptPath), content);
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
        QVERIFY2(notice.startsWith(QStringLiteral("Einige Ihrer früheren Ergebnisse")), qPrintable(notice));
        QVERIFY(notice.contains(historyPath()));
        QVERIFY(notice.contains(folder() + QStringLiteral("/history-damaged-")));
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
            makeHistory(earlier);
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
        makeHistory(earlier);

        std::unique_ptr<QProcess> child(startChild({mode, folder(), QStringLiteral("1"), QStringLiteral("child")}, point));
        QVERIFY(child->waitForFinished(30000));
        QCOMPARE(child->exitStatus(), QProcess::CrashExit);

        RunLog &log = RunLog::instance();
        QCOMPARE(markers(log.runs()), markers(earlier));
        QCOMPARE(log.notice().isEmpty(), !tornNotice);
        log.add(makeRun(QStringLiteral("three"), 2));
        QCOMPARE(markers(HistoryFile(folder()).load().runs), markers(earlier) + QStringList{QStringLiteral("three")});
    }

    // Two copies appending at once both keep all their runs.
    void twoProcessesAtOnce()
    {
        const int count = 60;
        HistoryFile(folder()).load();
        std::unique_ptr<QProcess> first(startChild({"append", folder(), QString::number(count), "first"}));
        std::unique_ptr<QProcess> second(startChild({"append", folder(), QString::number(count), "second"}));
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
        QCOMPARE(readBytes(historyPath()), header());
        log.keepIn(folder());
        QVERIFY(log.runs().isEmpty());
        QVERIFY(log.waiting(Exercise::E2a, false).isEmpty());
    }

    // Bounded: once kSlack runs above the bound, a rewrite keeps the newest kBound.
    void bounded()
    {
        const qsizetype full = HistoryFile::kBound + HistoryFile::kSlack;
        QVERIFY(QDir().mkpath(folder()));
        QByteArray bytes = header();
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
        return childMain(QCoreApplication::arguments().mid(2));
    }
    QApplication app(argc, argv);
    TestHistoryStore test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_history_store.moc"
