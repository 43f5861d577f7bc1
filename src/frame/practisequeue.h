#pragma once
#include <QList>

namespace k04d {

// The order of a practise run, without any widget: its items in random order,
// each once; an item missed (a wrong answer or Solution) comes back once it is
// answered, after at least three other items where the run has that many, and
// again until it is right first time. A whole run keeps its own order.
class PractiseQueue
{
public:
    static constexpr int kOthersBetween = 3;

    // A new practise run over `items` (duplicates dropped); the first is drawn.
    void begin(const QList<int> &items);
    void clear();
    bool active() const { return m_current >= 0; }
    // The item on display; -1 when no practise run is going.
    int current() const { return m_current; }
    // How many askings the run has so far: its items and the repeats due to misses.
    int size() const { return m_size; }

    // The item on display was missed in this asking.
    void missCurrent() { m_missed = true; }
    // The item on display is answered; the next is drawn. False when the run is over.
    bool answerCurrent();

private:
    struct Repeat {
        int item;
        int othersLeft; // other items to ask before it comes back
    };
    void drawNext();

    QList<int> m_fresh; // items not yet asked
    QList<Repeat> m_repeats;
    int m_current = -1;
    int m_size = 0;
    bool m_missed = false;
};

} // namespace k04d
