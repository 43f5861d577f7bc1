#pragma once
#include "record/runrecord.h"

#include <QSet>
#include <functional>
#include <optional>

namespace k04d {

// What an exercise window tells of its runs, moment by moment: a run begins,
// an item is on display, a wrong answer or Solution for it, the run is over.
// A finished run goes to the run log; a run left behind (Restart, Plus, the
// window closed) is forgotten. No widget here: the windows report, this keeps.
class RunRecorder
{
public:
    explicit RunRecorder(Exercise exercise);

    // A new run; one still going is dropped.
    void begin(RunKind kind, bool plus);
    // Drops the run going, if any.
    void abandon();
    bool running() const { return m_run.has_value(); }
    RunKind kind() const { return m_run ? m_run->kind : RunKind::Whole; }

    // The item the next moments belong to, as the learner sees it.
    void show(int item, const QString &question, const QString &answer);
    // A non-empty answer that got the wrong-answer message; `typed` as the box
    // held it after the key translation. An empty one is no mistake.
    void wrongAnswer(const QString &typed);
    // Solution showed the item on display.
    void solutionShown();
    // The run is over: its record goes to the run log. Nothing when no run is
    // going or it showed no item.
    void finish();

    // Told after every change of `running()`, for the Options menu.
    void setChanged(std::function<void()> changed) { m_changed = std::move(changed); }

private:
    MissedItem &missedItem();

    Exercise m_exercise;
    std::optional<RunRecord> m_run;
    QSet<int> m_shown;
    int m_item = -1;
    QString m_question;
    QString m_answer;
    std::function<void()> m_changed;
};

} // namespace k04d
