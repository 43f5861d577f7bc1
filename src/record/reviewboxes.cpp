/*
 * Replays finished runs to place each missed item in a Leitner box. ReviewBoxes keeps one
 * ReviewSet per exercise and variant. add turns a run's finish time into a local day with dayOf,
 * works out the asked items with askedItems against the set as it stood, then moves up the due
 * items answered right and puts the missed ones back in box 1. Runs must come oldest first,
 * because both the sets and dayOf's cached day depend on that order.
 */
#include "record/reviewboxes.h"

#include <algorithm>

namespace k04d {

namespace {

// The item numbers of a run's misses.
QSet<int> missedIn(const RunRecord &run)
{
    QSet<int> items;
    for (const MissedItem &missed : run.missed)
        items.insert(missed.item);
    return items;
}

} // namespace

// Out-of-range boxes are clamped: box 0 waits 0 days, like box 1; box 3 looks up days[2], which is
// 3 days.
int daysInBox(int box)
{
    constexpr int days[] = {0, 1, 3, 7, 21};
    return days[std::clamp(box, 1, kLastBox) - 1];
}

// Example: an item in box 2 since Monday has Tuesday as its due day and is due from then on.
bool BoxedItem::dueOn(const QDate &day) const
{
    return box <= 1 || dueDay() <= day;
}

QList<MissedItem> ReviewSet::dueOn(const QDate &day) const
{
    QList<MissedItem> due;
    for (const BoxedItem &item : boxed)
        if (item.dueOn(day))
            due.append(item.missed);
    return due;
}

int ReviewSet::laterThan(const QDate &day) const
{
    return int(std::count_if(boxed.cbegin(), boxed.cend(), [&day](const BoxedItem &item) { return !item.dueOn(day); }));
}

// Box 1 items are always due, so only boxes 2 to 5 can give a later day.
std::optional<QDate> ReviewSet::nextDueAfter(const QDate &day) const
{
    std::optional<QDate> next;
    for (const BoxedItem &item : boxed)
        if (!item.dueOn(day) && (!next || item.dueDay() < *next))
            next = item.dueDay();
    return next;
}

// Counts the items in boxes 2 to 5 whose wait ends exactly on day; this goes with the date from
// nextDueAfter.
int ReviewSet::dueFirstOn(const QDate &day) const
{
    return int(std::count_if(boxed.cbegin(), boxed.cend(),
                             [&day](const BoxedItem &item) { return item.box > 1 && item.dueDay() == day; }));
}

ReviewBoxes::ReviewBoxes(const QTimeZone &zone)
    : m_zone(zone)
{
}

// Two sets per exercise, normal then plus: E3 with plus is index 2*5+1 = 11.
ReviewSet &ReviewBoxes::setOf(Exercise exercise, bool plus)
{
    return m_sets[std::size_t(2 * static_cast<int>(exercise) + (plus ? 1 : 0))];
}

const ReviewSet &ReviewBoxes::set(Exercise exercise, bool plus) const
{
    return m_sets[std::size_t(2 * static_cast<int>(exercise) + (plus ? 1 : 0))];
}

void ReviewBoxes::add(const RunRecord &run)
{
    ReviewSet &set = setOf(run.exercise, run.plus);
    const QDate day = dayOf(run.finished);
    const QSet<int> missed = missedIn(run);
    // Taken before any change, because a practise run without stored items asked what was due in
    // the set as it was.
    const QList<int> asked = askedItems(run, set, day);

    // Right first time: up one box, or learnt from the last, when it was due.
    for (qsizetype i = set.boxed.size() - 1; i >= 0; --i) {
        BoxedItem &item = set.boxed[i];
        // The loop walks backwards so that removeAt does not skip the next item. Example: an item
        // in box 2 since Monday, answered right on Tuesday, moves to box 3 since Tuesday and is
        // due Friday.
        if (missed.contains(item.missed.item) || !asked.contains(item.missed.item) || !item.dueOn(day))
            continue;
        if (item.box >= kLastBox) {
            set.learnt.insert(item.missed.item);
            set.boxed.removeAt(i);
        } else {
            ++item.box;
            item.since = day;
        }
    }
    // Missed: back to box 1, or into it.
    for (const MissedItem &miss : run.missed) {
        // An item that was already boxed keeps its place in the list but takes the newest miss; a
        // new item goes to the end.
        set.learnt.remove(miss.item);
        const auto found = std::find_if(set.boxed.begin(), set.boxed.end(),
                                        [&miss](const BoxedItem &item) { return item.missed.item == miss.item; });
        if (found == set.boxed.end()) {
            set.boxed.append({.missed = miss, .box = 1, .since = day});
        } else {
            found->missed = miss;
            found->box = 1;
            found->since = day;
        }
    }
}

QDate ReviewBoxes::dayOf(const QDateTime &time)
{
    if (!time.isValid())
        return QDate();
    const qint64 at = time.toMSecsSinceEpoch();
    // Recomputes only when the time lies outside the cached [start, end) of the last day found;
    // the bounds come from the zone, so days of 23 or 25 hours are covered.
    if (!m_day.isValid() || at < m_dayStart || at >= m_dayEnd) {
        m_day = time.toTimeZone(m_zone).date();
        m_dayStart = QDateTime(m_day, QTime(0, 0), m_zone).toMSecsSinceEpoch();
        m_dayEnd = QDateTime(m_day.addDays(1), QTime(0, 0), m_zone).toMSecsSinceEpoch();
    }
    return m_day;
}

ReviewBoxes reviewBoxes(const QList<RunRecord> &runs, const QTimeZone &zone)
{
    ReviewBoxes boxes(zone);
    for (const RunRecord &run : runs)
        boxes.add(run);
    return boxes;
}

QList<int> askedItems(const RunRecord &run, const ReviewSet &before, const QDate &day)
{
    if (!run.asked.isEmpty())
        return run.asked;
    QList<int> asked;
    if (run.kind == RunKind::Mistakes) {
        for (const MissedItem &item : before.dueOn(day))
            asked.append(item.item);
    } else if (run.exercise <= Exercise::E2c) {
        for (int item = 0; item < run.items; ++item)
            asked.append(item);
    } else if (run.exercise >= Exercise::E4) {
        for (int gap = 1; gap <= run.items; ++gap)
            asked.append(gap);
    }
    for (const MissedItem &item : run.missed)
        if (!asked.contains(item.item))
            asked.append(item.item);
    return asked;
}

} // namespace k04d
