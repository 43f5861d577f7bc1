#pragma once
#include "record/runrecord.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QTimeZone>
#include <array>
#include <optional>

namespace k04d {

// When a missed item comes back, in Leitner's boxes, derived from the finished
// runs alone (nothing else is kept):
// - a miss in any run (a wrong answer or Solution) puts the item in box 1,
//   which is due at once;
// - right first time when it is due moves it up one box; from box 2 to 5 it is
//   due again 1, 3, 7 and 21 days after that answer;
// - right first time in box 5 makes it learnt: it leaves the boxes;
// - an answer before its day moves nothing: a run done twice in an afternoon
//   does not make an item learnt.
// A day is a calendar day in the learner's time zone, counted from the day the
// run finished: box 2 reached on Monday evening is due from Tuesday morning.
inline constexpr int kLastBox = 5;
// How many days an item waits in `box` before it is due: 0, 1, 3, 7, 21.
int daysInBox(int box);

// An item in a box.
struct BoxedItem {
    MissedItem missed; // its newest miss, as the learner met it then
    int box = 1;
    QDate since;       // the day it came into this box
    int item() const { return missed.item; }
    // Box 1 is due whatever the day; the others from since + daysInBox(box).
    bool dueOn(const QDate &day) const;
    QDate dueDay() const { return since.addDays(daysInBox(box)); }
    friend bool operator==(const BoxedItem &, const BoxedItem &) = default;
};

// The boxes of one exercise window and variant.
struct ReviewSet {
    QList<BoxedItem> boxed; // in the order they were first missed
    QSet<int> learnt;       // items that left the boxes learnt, and were not missed since

    QList<MissedItem> dueOn(const QDate &day) const;
    // Waiting in a box, but not due on `day`.
    int laterThan(const QDate &day) const;
    // The first day after `day` on which items become due, and how many; nothing when none wait.
    std::optional<QDate> nextDueAfter(const QDate &day) const;
    int dueFirstOn(const QDate &day) const;
};

// The boxes of every window and variant after a history of runs, oldest first.
class ReviewBoxes
{
public:
    explicit ReviewBoxes(const QTimeZone &zone);

    // The next run, finished after those added before.
    void add(const RunRecord &run);
    const ReviewSet &set(Exercise exercise, bool plus) const;

private:
    ReviewSet &setOf(Exercise exercise, bool plus);
    // The local calendar day of `time`; the runs come in order, so the bounds of
    // the last day found answer most of them without the time zone's rules.
    QDate dayOf(const QDateTime &time);

    QTimeZone m_zone;
    QDate m_day;
    qint64 m_dayStart = 0; // ms since the epoch, UTC
    qint64 m_dayEnd = 0;
    std::array<ReviewSet, 2 * kAllExercises.size()> m_sets;
};

ReviewBoxes reviewBoxes(const QList<RunRecord> &runs, const QTimeZone &zone);

// The items a run asked. Runs kept before runs named them: a whole run of a
// drill or gap text asked all of its items; a practise run asked what was due
// then; of other runs only the items missed are known.
QList<int> askedItems(const RunRecord &run, const ReviewSet &before, const QDate &day);

} // namespace k04d
