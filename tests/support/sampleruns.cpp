/*
 * Builds made-up run records for tests. missedItem and finishedRun fill the record fields from a
 * few plain arguments. addSampleRuns appends a fixed set of runs to the shared run log, and
 * manyRuns returns a generated list without touching the log. Times are stored in UTC, and each
 * run's start is worked out from its end, so callers give only when a run finished and how long it
 * took.
 */
#include "support/sampleruns.h"

#include "history/runlog.h"

namespace k04d::test {

// The wrong answers are kept as given, and their count becomes wrongTries. An empty list therefore
// means the item was missed without a wrong try, as when only the solution was shown.
MissedItem missedItem(int item, const QString &question, const QString &answer, const QStringList &typed,
                      bool solutionShown)
{
    return {.item = item,
            .question = question,
            .answer = answer,
            .wrongTries = int(typed.size()),
            .solutionShown = solutionShown,
            .wrongAnswers = typed};
}

RunRecord finishedRun(Exercise exercise, const QDateTime &finished, int items, const QList<MissedItem> &missed,
                      RunKind kind, bool plus, int seconds)
{
    // The start is the end moved back by seconds. With the default 95 seconds, a run that finished
    // at 9:05 started at 9:03:25.
    return {.exercise = exercise,
            .plus = plus,
            .kind = kind,
            .started = finished.addSecs(-seconds).toUTC(),
            .finished = finished.toUTC(),
            .items = items,
            .missed = missed};
}

void addSampleRuns()
{
    // Every sample run is placed at an offset from this local time: 0, 300, 420, 900, 1500 and
    // 2400 seconds. The log therefore gets them oldest first.
    const QDateTime morning(QDate(2026, 12, 14), QTime(9, 5));
    RunLog &log = RunLog::instance();
    log.add(finishedRun(Exercise::E1a, morning, 20,
                        {missedItem(3, QStringLiteral("kert"), QStringLiteral("kertbe"), {QStringLiteral("kertba")})}));
    log.add(finishedRun(Exercise::E2a, morning.addSecs(300), 20,
                        {missedItem(0, QStringLiteral("bank"), QStringLiteral("bankot"),
                                    {QStringLiteral("bankat"), QStringLiteral("bankt")}),
                         missedItem(7, QStringLiteral("kép"), QStringLiteral("képet"), {}, true)},
                        RunKind::Whole, false, 184));
    // A mistakes run of 2 items, lasting 31 seconds, that misses again the item whose solution was
    // shown in the run above.
    log.add(finishedRun(Exercise::E2a, morning.addSecs(420), 2,
                        {missedItem(7, QStringLiteral("kép"), QStringLiteral("képet"), {QStringLiteral("képot")})},
                        RunKind::Mistakes, false, 31));
    // A Plus run with nothing missed.
    log.add(finishedRun(Exercise::E2b, morning.addSecs(900), 34, {}, RunKind::Whole, true, 402));
    log.add(finishedRun(Exercise::E3, morning.addSecs(1500), 17,
                        {missedItem(4, QStringLiteral("Mari (ő)"), QStringLiteral("Mari az iskolába megy."),
                                    {QStringLiteral("Mari az iskolában megy.")})},
                        RunKind::Whole, false, 611));
    log.add(finishedRun(Exercise::E4, morning.addSecs(2400), 12,
                        {missedItem(2, QStringLiteral("egy szép ……"), QStringLiteral("egy szép házat"),
                                    {QStringLiteral("egy szép házot")})},
                        RunKind::Whole, false, 260));
}

QList<RunRecord> manyRuns(int count)
{
    QList<RunRecord> runs;
    runs.reserve(count);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < count; ++i) {
        // Exercises are taken by their enum values 0 to 7 in turn, so count must be at least 8 for
        // every exercise to appear.
        const auto exercise = static_cast<Exercise>(i % 8);
        QList<MissedItem> missed;
        // Every third run, starting with run 0, misses one item. Its number stays below 20, inside
        // the run's 20 items.
        if (i % 3 == 0)
            missed.append(missedItem(i % 20, QStringLiteral("kert"), QStringLiteral("kertbe"), {QStringLiteral("kertba")}));
        // Run i ends 60 * (i - count) seconds from now. With count 3, runs 0, 1 and 2 end 3, 2 and
        // 1 minutes ago, so the list is oldest first. Runs with i % 5 == 4 are mistakes runs, and
        // odd runs of exercises up to E2c are Plus.
        runs.append(finishedRun(exercise, now.addSecs(60 * (i - count)), 20, missed,
                                i % 5 == 4 ? RunKind::Mistakes : RunKind::Whole, i % 2 == 1 && exercise <= Exercise::E2c));
    }
    return runs;
}

} // namespace k04d::test
