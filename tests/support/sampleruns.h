#pragma once
#include "record/runrecord.h"

namespace k04d::test {

// Made-up finished runs for the Results window, as the exercise windows
// would record them.

MissedItem missedItem(int item, const QString &question, const QString &answer, const QStringList &typed,
                      bool solutionShown = false);

// A run that ended at `finished` after `seconds`.
RunRecord finishedRun(Exercise exercise, const QDateTime &finished, int items, const QList<MissedItem> &missed,
                      RunKind kind = RunKind::Whole, bool plus = false, int seconds = 95);

// A morning's work: whole runs and practise runs of drills (normal and Plus),
// exercise 3 and a gap text, with missed items; added to the run log, oldest first.
void addSampleRuns();

// `count` runs across the eight exercises, one a minute back from now.
QList<RunRecord> manyRuns(int count);

} // namespace k04d::test
