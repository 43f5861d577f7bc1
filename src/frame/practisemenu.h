#pragma once
#include <QObject>

class QAction;
class QMenu;

namespace k04d {

class ExerciseWindow;

// The Options menu's "Practise mistakes" of an exercise window: enabled while
// the mistakes of a finished run of this window (in the variant on display)
// wait and no run is going; its tooltip says how many wait. It asks the run
// log each time, as another window or "Forget all" may change what waits.
class PractiseMenu : public QObject
{
    Q_OBJECT
public:
    PractiseMenu(QMenu *options, ExerciseWindow *window);

    QAction *item() const { return m_item; }
    // Enabled state and tooltip from the run log and the window's run.
    void update();
    // How many mistakes wait, as one sentence.
    static QString waitingText(qsizetype count);

private:
    ExerciseWindow *m_window;
    QAction *m_item;
};

} // namespace k04d
