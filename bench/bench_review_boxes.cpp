// The boxes of the missed items derived from a history of 10,000 runs, as the
// run log derives them after every change of its runs: the whole history each
// time, then the items due today in every window and variant. Goal: within
// 50 ms, less than a learner notices as a run ends. Run by scripts/run-benchmarks.
#include "benchsupport.h"
#include "record/reviewboxes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace k04d;

namespace {

constexpr int kRuns = 10000;

// A year of work, a run every 50 minutes: whole runs of 20 items with up to
// three missed, every fourth a practise run of four items, one of them missed.
QList<RunRecord> history()
{
    QList<RunRecord> runs;
    runs.reserve(kRuns);
    const QDateTime first(QDate(2026, 1, 1), QTime(8, 0), Qt::UTC);
    for (int i = 0; i < kRuns; ++i) {
        RunRecord run;
        run.exercise = kAllExercises[static_cast<size_t>(i / 4) % kAllExercises.size()];
        run.plus = run.exercise <= Exercise::E2c && i % 7 == 0;
        run.kind = i % 4 == 3 ? RunKind::Mistakes : RunKind::Whole;
        run.finished = first.addSecs(3000LL * i);
        run.started = run.finished.addSecs(-240);
        const int size = run.kind == RunKind::Whole ? 20 : 4;
        for (int item = 0; item < size; ++item)
            run.asked.append(run.kind == RunKind::Whole ? item : (i + item * 5) % 20);
        run.items = size;
        for (int m = 0; m < (run.kind == RunKind::Whole ? i % 4 : 1); ++m)
            run.missed.append(MissedItem{.item = run.asked.at((i * 7 + m * 3) % size),
                                         .question = QStringLiteral("kert"),
                                         .answer = QStringLiteral("kertbe"),
                                         .wrongTries = 1,
                                         .solutionShown = false,
                                         .wrongAnswers = {QStringLiteral("kertba")}});
        runs.append(run);
    }
    return runs;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QList<RunRecord> runs = history();
    const QTimeZone zone("Europe/Budapest");
    const QDate today = runs.last().finished.toTimeZone(zone).date();
    std::vector<double> derive;
    std::vector<double> due;
    qsizetype counted = 0;
    for (int round = 0; round < 21; ++round) {
        QElapsedTimer clock;
        clock.start();
        const ReviewBoxes boxes = reviewBoxes(runs, zone);
        derive.push_back(bench::elapsedMs(clock));
        clock.restart();
        counted = 0;
        for (Exercise exercise : kAllExercises)
            for (bool plus : {false, true})
                counted += boxes.set(exercise, plus).dueOn(today).size() + boxes.set(exercise, plus).laterThan(today);
        due.push_back(bench::elapsedMs(clock));
    }
    std::printf("boxes from %d runs: median %.2f ms (goal: 50 ms); the items due in every window: %.3f ms; "
                "%lld items in boxes\n",
                kRuns, bench::median(derive), bench::median(due), static_cast<long long>(counted));
    return 0;
}
