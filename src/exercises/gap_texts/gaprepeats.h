#pragma once
#include <QList>
#include <QSet>

namespace k04d {

// Which gaps of a practise run open again. All its gaps are open at once; a
// gap missed (a wrong answer or Solution) opens again, empty, once three other
// gaps are closed after it, or at once when no other gap is open, until it is
// closed right first time. No widget here: the gap text window asks.
class GapRepeats
{
public:
    static constexpr int kOthersBetween = 3;

    void clear();
    // The open gap `gap` was missed.
    void miss(int gap) { m_missed.insert(gap); }
    // Gap `gap` is closed, `openLeft` gaps stay open: the gaps to open again now.
    QList<int> closed(int gap, int openLeft);

private:
    struct Repeat {
        int gap;
        int othersLeft;
    };
    QSet<int> m_missed; // missed while open now
    QList<Repeat> m_repeats;
};

} // namespace k04d
