/*
 * Orders a practise run. begin keeps each distinct item once as a fresh one and draws the first,
 * and each answerCurrent moves the run on through drawNext. An item flagged by missCurrent goes
 * onto the repeat list with a count of other askings to wait, and every later answer lowers those
 * counts.
 */
#include "frame/practisequeue.h"

#include "platform/randomsource.h"

#include <algorithm>

namespace k04d {

void PractiseQueue::begin(const QList<int> &items)
{
    clear();
    for (int item : items)
        if (!m_fresh.contains(item))
            m_fresh.append(item);
    m_size = int(m_fresh.size());
    drawNext();
}

void PractiseQueue::clear()
{
    m_fresh.clear();
    m_repeats.clear();
    m_current = -1;
    m_size = 0;
    m_missed = false;
}

bool PractiseQueue::answerCurrent()
{
    if (!active())
        return false;
    // Every other item answered brings the repeats waiting one nearer.
    for (Repeat &repeat : m_repeats)
        --repeat.othersLeft;
    // The repeat is added after the countdown, so its own answer does not count: A missed, then B,
    // C and D bring its count from 3 to 0, and A comes next.
    if (m_missed) {
        m_repeats.append({m_current, kOthersBetween});
        ++m_size;
    }
    drawNext();
    return active();
}

void PractiseQueue::drawNext()
{
    m_missed = false;
    m_current = -1;
    const auto ready = std::find_if(m_repeats.begin(), m_repeats.end(), [](const Repeat &r) { return r.othersLeft <= 0; });
    if (ready != m_repeats.end()) {
        m_current = ready->item;
        m_repeats.erase(ready);
    } else if (!m_fresh.isEmpty()) {
        m_current = m_fresh.takeAt(randomIndex(0, int(m_fresh.size()) - 1));
    } else if (!m_repeats.isEmpty()) {
        // Fewer than three others are left: the nearest repeat comes now.
        const auto nearest = std::min_element(m_repeats.begin(), m_repeats.end(),
                                              [](const Repeat &a, const Repeat &b) { return a.othersLeft < b.othersLeft; });
        m_current = nearest->item;
        m_repeats.erase(nearest);
    }
}

} // namespace k04d
