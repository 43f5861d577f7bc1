#include "record/runlog.h"

namespace k04d {

RunLog &RunLog::instance()
{
    static RunLog log;
    return log;
}

void RunLog::add(const RunRecord &record)
{
    m_runs.append(record);
    emit added(record);
}

QList<MissedItem> RunLog::waiting(Exercise exercise, bool plus) const
{
    return waitingAfter(m_runs, exercise, plus);
}

void RunLog::clear()
{
    m_runs.clear();
    emit cleared();
}

void RunLog::setNotice(const QString &notice)
{
    if (notice == m_notice)
        return;
    m_notice = notice;
    emit noticeChanged();
}

QList<MissedItem> waitingAfter(const QList<RunRecord> &runs, Exercise exercise, bool plus)
{
    // The newest run of this window and variant decides: whole or practise,
    // its mistakes are what waits.
    for (auto it = runs.crbegin(); it != runs.crend(); ++it) {
        if (it->exercise == exercise && it->plus == plus)
            return it->missed;
    }
    return {};
}

} // namespace k04d
