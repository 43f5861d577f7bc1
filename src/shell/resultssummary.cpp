#include "shell/resultssummary.h"

#include "history/runlog.h"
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

bool hasPlus(Exercise exercise)
{
    return exercise <= Exercise::E2c;
}

QString summaryLine(Exercise exercise, const QList<RunRecord> &runs)
{
    const RunRecord *last = nullptr;
    const RunRecord *lastWhole = nullptr;
    for (auto it = runs.crbegin(); it != runs.crend() && !lastWhole; ++it) {
        if (it->exercise != exercise)
            continue;
        if (!last)
            last = &*it;
        if (it->kind == RunKind::Whole)
            lastWhole = &*it;
    }
    if (!last)
        return QString();
    QStringList parts{translated(QT_TRANSLATE_NOOP("ResultsWindow", "%1: last done %2"))
                          .arg(exerciseName(exercise), shownTime(last->finished))};
    parts.append(lastWhole ? scoreOf(*lastWhole) : translated(QT_TRANSLATE_NOOP("ResultsWindow", "no whole run kept")));
    const qsizetype waiting = RunLog::instance().waiting(exercise, false).size();
    if (hasPlus(exercise))
        parts.append(translated(QT_TRANSLATE_NOOP("ResultsWindow", "mistakes waiting %1, in Plus %2"))
                         .arg(waiting)
                         .arg(RunLog::instance().waiting(exercise, true).size()));
    else
        parts.append(translated(QT_TRANSLATE_NOOP("ResultsWindow", "mistakes waiting %1")).arg(waiting));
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
