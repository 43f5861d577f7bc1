// Opening the Results window with a history of 10,000 runs: timed from the
// menu item until the window is painted, built afresh each time; first with
// no runs at all, for the window's own share. Goal: 100 ms.
//
//   ./build-rel/bench_results                    the figures
//   ./build-rel/bench_results --show [--language=hu]
//                                                a morning's sample runs in the window, left open
//                                                (for a screenshot)
#include "benchsupport.h"
#include "temporaryhistory.h"

#include "history/runlog.h"
#include "shell/language.h"
#include "shell/resultswindow.h"
#include "support/program.h"
#include "support/sampleruns.h"

#include <QAction>
#include <QApplication>
#include <cstdio>

using namespace k04d;
using namespace k04d::bench;

namespace {

constexpr int kHistory = 10000;
constexpr double kGoalMs = 100;
constexpr int kOpenings = 7;

// The run log keeps what it holds: the window is built afresh over it.
double timeOpening()
{
    test::closeAllWindows();
    QWidget *menu = test::openMainMenu();
    QAction *item = test::control<QAction>(menu, QStringLiteral("mnuResults"));
    PaintWatch painted;
    painted.arm(QStringLiteral("results"));
    QElapsedTimer clock;
    clock.start();
    item->trigger();
    if (!painted.wait())
        qFatal("The Results window was not painted");
    return elapsedMs(clock);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    k04d::bench::TemporaryHistory history;
    const QStringList arguments = app.arguments();
    for (const QString &argument : arguments)
        if (argument.startsWith(QLatin1String("--language=")))
            useLanguage(QLocale(argument.section(u'=', 1)));
    if (arguments.contains(QStringLiteral("--show"))) {
        test::resetProgram();
        test::addSampleRuns();
        showResultsWindow(test::openMainMenu());
        return app.exec();
    }

    // The window alone first, with no run to list; then with the history.
    std::vector<double> empty;
    test::resetProgram();
    for (int i = 0; i < kOpenings; ++i)
        empty.push_back(timeOpening());
    std::printf("with no runs:     first %.1f ms, median %.1f ms\n", empty.front(), median(empty));

    test::resetProgram();
    QElapsedTimer filling;
    filling.start();
    for (const RunRecord &run : test::manyRuns(kHistory))
        RunLog::instance().add(run);
    std::printf("history of %d runs added in %.1f ms\n", kHistory, elapsedMs(filling));
    if (RunLog::instance().runs().size() != kHistory)
        qFatal("The run log holds %d runs, not %d", int(RunLog::instance().runs().size()), kHistory);
    const long before = residentKb();
    std::vector<double> times;
    for (int i = 0; i < kOpenings; ++i)
        times.push_back(timeOpening());
    std::printf("with %d runs: first %.1f ms, median %.1f ms (goal %.0f ms); %+ld kB resident after %d openings\n",
                kHistory, times.front(), median(times), kGoalMs, residentKb() - before, kOpenings);

    // One more run finished while the window lists the 10,000.
    std::vector<double> adding;
    const QList<RunRecord> more = test::manyRuns(kOpenings);
    for (const RunRecord &run : more) {
        QElapsedTimer clock;
        clock.start();
        RunLog::instance().add(run);
        QCoreApplication::processEvents();
        adding.push_back(elapsedMs(clock));
    }
    std::printf("a run added while the window is open: median %.2f ms\n", median(adding));
    return 0;
}
