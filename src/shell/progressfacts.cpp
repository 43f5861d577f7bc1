/*
 * Computes the numbers behind the progress chart and the texts that speak them. progressOf keeps
 * the whole runs of one exercise and adds up the due, later and learnt items over the given review
 * sets. The text helpers all translate in the "ResultsWindow" context, the same context the chart
 * uses.
 */
#include "shell/progressfacts.h"

#include "platform/clock.h"
#include "record/runtexts.h"
#include "shell/shownday.h"

#include <QCoreApplication>
#include <QStringList>

namespace k04d {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("ResultsWindow", text);
}

} // namespace

ProgressFacts progressOf(Exercise exercise, const QList<RunRecord> &runs, const QList<const ReviewSet *> &sets,
                         const QDate &today)
{
    ProgressFacts facts;
    facts.exercise = exercise;
    for (const RunRecord &run : runs)
        if (run.exercise == exercise && run.kind == RunKind::Whole && run.items > 0)
            facts.wholeRuns.append({run.finished, qRound(100.0 * run.rightFirstTime() / run.items)});
    // The sets are summed, so passing both variants gives one set of counts for the exercise.
    for (const ReviewSet *set : sets) {
        facts.due += int(set->dueOn(today).size());
        facts.later += set->laterThan(today);
        facts.learnt += int(set->learnt.size());
    }
    return facts;
}

QString percentText(int percent)
{
    return translated(QT_TRANSLATE_NOOP("ResultsWindow", "%1%")).arg(percent);
}

QString progressTitle(Exercise exercise)
{
    return translated(QT_TRANSLATE_NOOP("ResultsWindow", "Right first time in whole runs of %1")).arg(exerciseName(exercise));
}

QString boxesText(int learnt, int waiting)
{
    return translated(QT_TRANSLATE_NOOP("ResultsWindow", "learnt %1, waiting %2")).arg(learnt).arg(waiting);
}

QString progressSentence(const ProgressFacts &facts, const QDate &today)
{
    const QString name = exerciseName(facts.exercise);
    const QList<ProgressFacts::Point> &runs = facts.wholeRuns;
    QStringList parts;
    if (runs.isEmpty()) {
        parts << translated(QT_TRANSLATE_NOOP("ResultsWindow", "%1: no whole run yet")).arg(name);
    } else if (runs.size() == 1) {
        parts << translated(QT_TRANSLATE_NOOP("ResultsWindow", "%1: 1 whole run, on %2"))
                     .arg(name, shownDay(localDay(runs.first().finished), today))
              << translated(QT_TRANSLATE_NOOP("ResultsWindow", "right first time %1")).arg(percentText(runs.first().percent));
    } else {
        parts << translated(QT_TRANSLATE_NOOP("ResultsWindow", "%1: %2 whole runs since %3"))
                     .arg(name)
                     .arg(runs.size())
                     .arg(shownDay(localDay(runs.first().finished), today))
              << translated(QT_TRANSLATE_NOOP("ResultsWindow", "right first time from %1 to %2"))
                     .arg(percentText(runs.first().percent), percentText(runs.last().percent));
    }
    parts << boxesText(facts.learnt, facts.waiting());
    // The parts are joined by "; " and end with a full stop, as in "<name>: no whole run yet;
    // learnt 2, waiting 1."
    return parts.join(QStringLiteral("; ")) + u'.';
}

} // namespace k04d
