#include "exercises/gap_texts/gaptextwindow.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

// A gap text's practise run: only the missed gaps open, and a gap missed in it
// opens again later (exercises/gap_texts/gaprepeats.h).
namespace k04d {

void GapTextWindow::startPractise(const QList<MissedItem> &items)
{
    QList<int> missed;
    for (const MissedItem &item : items)
        if (item.item >= 1 && item.item <= gapCount() && !missed.contains(item.item - 1))
            missed.append(item.item - 1);
    if (missed.isEmpty())
        return;
    recorder().begin(RunKind::Mistakes, false);
    m_repeats.clear();
    for (int i = 0; i < gapCount(); ++i) {
        if (missed.contains(i))
            openAgain(i);
        else if (isOpen(i))
            closeWithAcceptedText(i);
    }
    // The count starts at the gaps that stay closed.
    m_doneCount = gapCount() - static_cast<int>(missed.size());
    solutionButton()->setEnabled(true);
    nextButton()->setEnabled(true);
    m_closedNote.clear();
    focusFirstOpenGap(practiseOpening(static_cast<int>(missed.size())));
}

void GapTextWindow::openAgain(int index)
{
    openGap(index);
    if (QLineEdit *word = wordBoxOf(index)) {
        word->setEnabled(true);
        word->setText(initialWord(index));
    }
}

void GapTextWindow::openMissedAgain(int closing)
{
    int open = 0;
    for (int i = 0; i < gapCount(); ++i)
        open += isOpen(i) ? 1 : 0;
    for (int gap : m_repeats.closed(closing, open)) {
        openAgain(gap);
        --m_doneCount;
        // Heard with the next gap, as the closing is.
        m_closedNote += QLatin1Char(' ') + QCoreApplication::translate("GapTextWindow", "Gap %1 is open again.").arg(gap + 1);
    }
}

} // namespace k04d
