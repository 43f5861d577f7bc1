#pragma once
#include "record/reviewboxes.h"

#include <QObject>

class QAction;
class QMenu;

namespace k04d {

class ExerciseWindow;

// The Options menu's "Practise mistakes" of an exercise window: enabled while
// missed items of this window (in the variant on display) are due and no run is
// going; its tooltip says how many are due now and when the next ones are. It
// asks the run log each time, as another window or "Forget all" may change them.
class PractiseMenu : public QObject
{
    Q_OBJECT
public:
    PractiseMenu(QMenu *options, ExerciseWindow *window);

    QAction *item() const { return m_item; }
    // Enabled state and tooltip from the run log and the window's run.
    void update();
    // How many mistakes are due on `today` and when the next ones are, in a sentence or two.
    static QString dueText(const ReviewSet &set, const QDate &today);

private:
    ExerciseWindow *m_window;
    QAction *m_item;
};

} // namespace k04d
