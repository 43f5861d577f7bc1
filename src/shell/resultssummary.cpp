/*
 * Builds the Results window's summary text from the run log. For each exercise in kAllExercises,
 * it makes one line from that exercise's newest run, its newest whole run and the review sets of
 * both variants. Exercises with no run give no line, and the lines are joined by newlines.
 */
#include "shell/resultssummary.h"

#include "history/runlog.h"
#include "platform/clock.h"
#include "record/runtexts.h"

#include <QCoreApplication>
#include <QStringList>

namespace k04d {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("ResultsWindow", text);
}

// The score of a whole run as its summary says it.
QString scoreOf(const RunRecord &run)
{
    return translated(QT_TRANSLATE_NOOP("ResultsWindow", "last whole run %1 of %2 right first time"))
        .arg(run.rightFirstTime())
        .arg(run.items);
}

// The boxes of both variants: due today, waiting for a later day, learnt.
QString boxesOf(Exercise exercise)
{
    // One day, taken once, counts both variants' sets alike.
    const QDate day = today();
    // due and learnt are list sizes, while laterThan gives a count that is added into an int.
    qsizetype due = 0;
    int later = 0;
    qsizetype learnt = 0;
    for (bool plus : {false, true}) {
        const ReviewSet &set = RunLog::instance().reviewSet(exercise, plus);
        due += set.dueOn(day).size();
        later += set.laterThan(day);
        learnt += set.learnt.size();
    }
    return translated(QT_TRANSLATE_NOOP("ResultsWindow", "items due today %1, due later %2, learnt %3"))
        .arg(due)
        .arg(later)
        .arg(learnt);
}

QString summaryLine(Exercise exercise, const QList<RunRecord> &runs)
{
    const RunRecord *last = nullptr;
    const RunRecord *lastWhole = nullptr;
    // Walks from the end of the log, newest first, and stops once a whole run is found; if the
    // newest run of the exercise is whole, both pointers land on it in one step.
    for (auto it = runs.crbegin(); it != runs.crend() && !lastWhole; ++it) {
        if (it->exercise != exercise)
            continue;
        if (!last)
            last = &*it;
        if (it->kind == RunKind::Whole)
            lastWhole = &*it;
    }
    // An exercise with no run gives an empty line, which resultsSummary leaves out.
    if (!last)
        return QString();
    QStringList parts{translated(QT_TRANSLATE_NOOP("ResultsWindow", "%1: last done %2"))
                          .arg(exerciseName(exercise), shownTime(last->finished))};
    parts.append(lastWhole ? scoreOf(*lastWhole) : translated(QT_TRANSLATE_NOOP("ResultsWindow", "no whole run kept")));
    parts.append(boxesOf(exercise));
    // Parts are joined with "; " and end with a full stop.
    return parts.join(QStringLiteral("; ")) + u'.';
}

} // namespace

QString resultsSummary()
{
    const QList<RunRecord> &runs = RunLog::instance().runs();
    QStringList lines;
    for (Exercise exercise : kAllExercises)
        if (const QString line = summaryLine(exercise, runs); !line.isEmpty())
            lines.append(line);
    if (lines.isEmpty())
        return translated(QT_TRANSLATE_NOOP("ResultsWindow", "No finished runs yet."));
    return lines.join(u'\n');
}

} // namespace k04d
