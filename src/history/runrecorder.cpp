/*
 * Collects one exercise window's run as it happens. begin() opens a fresh record, show() names the
 * current item, and wrongAnswer() and solutionShown() add to that item's mistake entry. finish()
 * stamps the end, lists the items shown in ascending order and hands the record to RunLog, while
 * abandon() or a new begin() drops it unkept. Calls made with no run going are ignored, and the
 * changed callback runs when a run starts or ends.
 */
#include "history/runrecorder.h"

#include "history/runlog.h"
#include "platform/clock.h"

#include <algorithm>

namespace k04d {

RunRecorder::RunRecorder(Exercise exercise)
    : m_exercise(exercise)
{
}

void RunRecorder::begin(RunKind kind, bool plus)
{
    m_run = RunRecord();
    m_run->exercise = m_exercise;
    m_run->plus = plus;
    m_run->kind = kind;
    m_run->started = currentTime();
    m_shown.clear();
    m_item = -1;
    if (m_changed)
        m_changed();
}

void RunRecorder::abandon()
{
    if (!m_run)
        return;
    m_run.reset();
    if (m_changed)
        m_changed();
}

void RunRecorder::show(int item, const QString &question, const QString &answer)
{
    if (!m_run)
        return;
    m_item = item;
    m_question = question;
    m_answer = answer;
    m_shown.insert(item);
}

// Finds the current item's mistake entry, or appends one holding the question and answer last
// shown, so a second wrong try on item 7 adds to the same entry; callers have checked that a run
// is going.
MissedItem &RunRecorder::missedItem()
{
    for (MissedItem &missed : m_run->missed)
        if (missed.item == m_item)
            return missed;
    MissedItem missed;
    missed.item = m_item;
    missed.question = m_question;
    missed.answer = m_answer;
    m_run->missed.append(missed);
    return m_run->missed.last();
}

void RunRecorder::wrongAnswer(const QString &typed)
{
    if (!m_run || m_item < 0 || typed.trimmed().isEmpty())
        return;
    MissedItem &missed = missedItem();
    ++missed.wrongTries;
    missed.wrongAnswers.append(typed);
}

void RunRecorder::solutionShown()
{
    if (!m_run || m_item < 0)
        return;
    missedItem().solutionShown = true;
}

void RunRecorder::finish()
{
    if (!m_run)
        return;
    RunRecord record = *m_run;
    m_run.reset();
    // A run that showed nothing (exercise 3's draws were used up in an earlier
    // opening of the window) asked nothing.
    if (m_shown.isEmpty()) {
        if (m_changed)
            m_changed();
        return;
    }
    record.finished = currentTime();
    // Counts distinct items, since m_shown is a set: item 4 shown twice counts once.
    record.items = static_cast<int>(m_shown.size());
    record.asked = m_shown.values();
    std::sort(record.asked.begin(), record.asked.end());
    // The log tells the windows, whose Options menu then follows.
    RunLog::instance().add(record);
    if (m_changed)
        m_changed();
}

} // namespace k04d
