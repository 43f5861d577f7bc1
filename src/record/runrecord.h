#pragma once
#include "record/exercise.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace k04d {

// Whole: the exercise's own run. Mistakes: a practise run over the items a
// finished run of the same window and variant missed.
enum class RunKind { Whole, Mistakes };

// One item of a run that the learner missed: a wrong answer to it while it was
// on display, or Solution showed it.
struct MissedItem {
    // Which item: a drill's index into its word table, exercise 3's
    // picture-and-person item (0..16), a gap text's gap number (from 1).
    int item = -1;
    QString question;        // as shown to the learner (Hungarian)
    QString answer;          // the accepted answer
    int wrongTries = 0;      // non-empty answers that got the wrong-answer message
    bool solutionShown = false;
    QStringList wrongAnswers; // as typed, after the key translation, in order
    friend bool operator==(const MissedItem &, const MissedItem &) = default;
};

// A finished run: a plain value, no widget. What Results lists and the
// history keeps.
struct RunRecord {
    Exercise exercise = Exercise::E1a;
    bool plus = false;       // the drills' extended variant
    RunKind kind = RunKind::Whole;
    QDateTime started;       // UTC
    QDateTime finished;      // UTC
    int items = 0;           // items the run asked
    QList<MissedItem> missed;
    // Which items it asked, by the numbers MissedItem::item gives, in
    // ascending order; empty in a history written before runs kept them.
    QList<int> asked;

    int rightFirstTime() const { return items - int(missed.size()); }
    int wrongTries() const
    {
        int n = 0;
        for (const MissedItem &m : missed)
            n += m.wrongTries;
        return n;
    }
    int solutionsShown() const
    {
        int n = 0;
        for (const MissedItem &m : missed)
            n += m.solutionShown ? 1 : 0;
        return n;
    }
    qint64 seconds() const { return started.secsTo(finished); }
    friend bool operator==(const RunRecord &, const RunRecord &) = default;
};

} // namespace k04d
