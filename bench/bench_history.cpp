// The kept history with 10,000 runs: how long reading it takes (the store alone
// and through the run log), reading on when nothing is new, appending one run
// (synced), the main menu painted with such a history waiting to be read, and the
// memory the read runs hold. `bench_history --write DIR` only writes such a
// history into DIR/kvatoli04 (for bench_startup or /usr/bin/time -v with
// XDG_STATE_HOME=DIR). Run by scripts/run-benchmarks.
#include "benchsupport.h"
#include "history/runlog.h"
#include "store/historyfile.h"
#include "store/runcodec.h"
#include "support/program.h"

#include <QApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace k04d;

namespace {

constexpr int kRuns = 10000;

// A run as a drill leaves it: a dozen items, three of them missed.
RunRecord typicalRun(int number)
{
    RunRecord run;
    run.exercise = kAllExercises[static_cast<size_t>(number) % kAllExercises.size()];
    run.plus = number % 5 == 0;
    run.started = QDateTime(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC).addSecs(600LL * number);
    run.finished = run.started.addSecs(240);
    run.items = 12;
    for (int i = 0; i < 3; ++i)
        run.missed.append(MissedItem{.item = i * 4 + number % 4,
                                     .question = QStringLiteral("A szobában ... (ülni) egy fotel."),
                                     .answer = QStringLiteral("ül"),
                                     .wrongTries = 1 + i % 2,
                                     .solutionShown = i == 2,
                                     .wrongAnswers = {QStringLiteral("ülnek")}});
    return run;
}

bool writeHistory(const QString &folder)
{
    if (!QDir().mkpath(folder))
        return false;
    QByteArray bytes = store::headerLine() + '\n';
    for (int i = 0; i < kRuns; ++i)
        bytes += store::encodeRun(typicalRun(i)) + '\n';
    QFile file(folder + QStringLiteral("/history.jsonl"));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--write") == 0)
        return writeHistory(QString::fromLocal8Bit(argv[2]) + QStringLiteral("/kvatoli04")) ? 0 : 1;

    QTemporaryDir home;
    const QString folder = home.filePath(QStringLiteral("kvatoli04"));
    if (!writeHistory(folder))
        return 1;
    std::printf("history: %d runs, %lld kB\n", kRuns,
                QFileInfo(folder + QStringLiteral("/history.jsonl")).size() / 1024);

    // First, while nothing else has taken memory: what the read runs hold.
    RunLog &runLog = RunLog::instance();
    const long before = bench::residentKb();
    runLog.keepIn(folder);
    const qsizetype count = runLog.runs().size();
    const long held = bench::residentKb() - before;
    std::printf("resident memory of the %lld runs read: %+ld kB\n", static_cast<long long>(count), held);

    std::vector<double> store, log;
    for (int round = 0; round < 7; ++round) {
        QElapsedTimer clock;
        clock.start();
        store::HistoryFile history(folder);
        if (history.load().runs.size() != kRuns)
            return 1;
        store.push_back(bench::elapsedMs(clock));

        runLog.keepIn(folder);
        QSignalSpy loaded(&runLog, &RunLog::reloaded);
        clock.restart();
        runLog.load();
        if (!loaded.wait(10000))
            return 1;
        log.push_back(bench::elapsedMs(clock));
    }
    std::printf("reading 10,000 runs: store %.1f ms; run log on its thread, until announced, %.1f ms (median of 7)\n",
                bench::median(store), bench::median(log));

    store::HistoryFile history(folder);
    history.load();
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < 1000; ++i)
        history.readOn();
    std::printf("reading on, nothing new: %.1f us\n", bench::elapsedMs(clock));
    std::vector<double> appends;
    for (int i = 0; i < 20; ++i) {
        clock.restart();
        history.append({typicalRun(i)});
        appends.push_back(bench::elapsedMs(clock));
    }
    std::printf("appending one run, synced: %.2f ms (median of 20)\n", bench::median(appends));

    // The main menu painted, with no history and with 10,000 runs: the history is
    // read after it.
    QTemporaryDir empty;
    for (const QString &kept : {empty.filePath(QStringLiteral("kvatoli04")), folder}) {
        std::vector<double> shown;
        bool readBefore = false;
        for (int round = 0; round < 5; ++round) {
            test::resetProgram();
            runLog.keepIn(kept);
            QSignalSpy loaded(&runLog, &RunLog::reloaded);
            clock.restart();
            QWidget *menu = test::openMainMenu();
            if (!QTest::qWaitForWindowExposed(menu))
                return 1;
            shown.push_back(bench::elapsedMs(clock));
            readBefore = readBefore || !loaded.isEmpty();
            if (loaded.isEmpty() && !loaded.wait(10000))
                return 1;
        }
        std::printf("main menu painted, %s: %.1f ms (median of 5); history read before it: %s\n",
                    kept == folder ? "10,000 runs kept" : "no history", bench::median(shown),
                    readBefore ? "yes" : "no");
    }
    test::resetProgram();
    return 0;
}
