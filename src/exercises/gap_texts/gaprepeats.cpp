/*
 * Keeps, for each missed gap, the number of other closings still due before it reopens. Each call
 * to closed counts every pending gap down, queues the gap just closed if it was missed, and
 * returns the gaps now due.
 */
#include "exercises/gap_texts/gaprepeats.h"

#include <algorithm>

namespace k04d {

void GapRepeats::clear()
{
    m_missed.clear();
    m_repeats.clear();
}

QList<int> GapRepeats::closed(int gap, int openLeft)
{
    // Counted down before the new gap is queued, so the gap being closed is not one of its own
    // three.
    for (Repeat &repeat : m_repeats)
        --repeat.othersLeft;
    if (m_missed.remove(gap))
        m_repeats.append({gap, kOthersBetween});
    QList<int> again;
    for (qsizetype i = 0; i < m_repeats.size();) {
        if (m_repeats.at(i).othersLeft <= 0)
            again.append(m_repeats.takeAt(i).gap);
        else
            ++i;
    }
    // Fewer than three others are open: the nearest comes back now.
    if (again.isEmpty() && openLeft == 0 && !m_repeats.isEmpty()) {
        const auto nearest = std::min_element(m_repeats.begin(), m_repeats.end(),
                                              [](const Repeat &a, const Repeat &b) { return a.othersLeft < b.othersLeft; });
        again.append(nearest->gap);
        m_repeats.erase(nearest);
    }
    return again;
}

} // namespace k04d
