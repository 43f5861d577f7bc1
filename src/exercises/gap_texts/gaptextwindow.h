#pragma once
#include "exercises/gap_texts/gaprepeats.h"
#include "exercises/gap_texts/gaptext.h"
#include "exercises/gap_texts/rules.h"
#include "frame/exercisewindow.h"

#include <QList>

class QLineEdit;

namespace k04d {

// A text with gaps that the learner fills in any order. Next, Solution, the
// Char button and How-to all work on the gap that had the focus last; a right
// answer closes that gap and moves on to the next open one. Both gap texts
// are instances of this window with their own content.
class GapTextWindow : public ExerciseWindow
{
    Q_OBJECT
public:
    explicit GapTextWindow(const GapTextContent &content);

    int CurrentGap() const { return m_currentGap; }
    QString ExpectedEnding() const { return m_expectedEnding; }
    int DoneCount() const { return m_doneCount; }

    int gapCount() const { return static_cast<int>(m_gaps.size()); }
    QLineEdit *gap(int index) const { return m_gaps.at(index); }

protected:
    void finishLoad() override;
    QWidget *focusTarget() const override;
    bool wrongAnswerFocuses() const override { return true; }
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Only the missed gaps open again; the others are closed with their accepted text.
    void startPractise(const QList<MissedItem> &items) override;

private:
    void start();
    void next();
    void solution();
    void AcceptAnswer();
    void FocusNextGap();

    void nameBoxes();
    bool isRight(int index) const;
    bool isOpen(int index) const;
    bool focusGap(int index);
    // Gives the first open gap the focus; `news` is heard with it.
    void focusFirstOpenGap(const QString &news);
    void openGap(int index);
    // Opens a gap of a practise run, its word box as at the start.
    void openAgain(int index);
    // After `closing` is closed in a practise run: the missed gaps due again open.
    void openMissedAgain(int closing);
    // Closes an open gap with the text a right answer gives it.
    void closeWithAcceptedText(int index);
    QLineEdit *wordBoxOf(int index) const;
    QString wordBoxTextOf(int index) const; // empty without a word box
    QString initialWord(int index) const;
    void recordShown(int index);
    // What the learner gave the gap: its text, after the word box where one joins it.
    QString typedFor(int index) const;
    void gapFocused(int index);
    // What a screen reader hears with a gap: the sentence it stands in, from
    // its start, the gap itself as "blank" (or its text once it is closed).
    QString spokenContext(int index, bool closed = false) const;
    QString spokenReport() const override;

    const GapTextContent &m_content;
    QList<QLineEdit *> m_gaps;
    int m_currentGap = 0;
    QString m_expectedEnding;
    int m_doneCount = 0;
    GapRepeats m_repeats; // the missed gaps of a practise run that open again
    QString m_closedNote; // heard with the next gap after one is closed
    QLineEdit *m_leftForKey = nullptr; // the gap an access key just took the focus from
};

} // namespace k04d
