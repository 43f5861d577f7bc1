#pragma once
#include "record/reviewboxes.h"
#include "record/runrecord.h"

#include <QDate>
#include <QList>
#include <QString>

namespace k04d {

// What the progress chart of the Results window shows of one exercise, both
// variants together, and the one sentence a screen reader hears of it.
struct ProgressFacts {
    struct Point {
        QDateTime finished;
        int percent = 0; // right first time
    };
    Exercise exercise = Exercise::E1a;
    QList<Point> wholeRuns; // oldest first
    int due = 0;            // today
    int later = 0;          // waiting for a later day
    int learnt = 0;

    int waiting() const { return due + later; }
};

ProgressFacts progressOf(Exercise exercise, const QList<RunRecord> &runs, const QList<const ReviewSet *> &sets,
                         const QDate &today);

// "2a: 9 whole runs since 3 December; right first time from 60% to 94%; learnt 4, waiting 3."
QString progressSentence(const ProgressFacts &facts, const QDate &today);

// Pieces of it that the chart draws.
// "60%", "60 %" in German.
QString percentText(int percent);
QString progressTitle(Exercise exercise);          // "Right first time in whole runs of 2a"
QString boxesText(int learnt, int waiting);        // "learnt 4, waiting 3"

} // namespace k04d
