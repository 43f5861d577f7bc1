#pragma once
#include <functional>

class QWidget;

namespace k04d {

// A message box is modal and runs its own event loop inside the window that
// showed it. Timers keep firing in that loop, so a window could be closed and
// deleted under its own box. While a box shown from a window is open, that
// window's deletion waits, and actions that would close it can wait too.

// Keeps a window alive while a box shown from it is open (one per box).
class OpenMessageGuard
{
public:
    explicit OpenMessageGuard(QWidget *window);
    ~OpenMessageGuard();
    OpenMessageGuard(const OpenMessageGuard &) = delete;
    OpenMessageGuard &operator=(const OpenMessageGuard &) = delete;

private:
    QWidget *m_window;
};

// True while a box shown from this window (or a widget in it) is open.
bool messageOpenFrom(const QWidget *window);

// Runs the action now, or once the last box shown from the window has closed.
// The action is dropped if the window is gone by then.
void whenNoMessageOpen(QWidget *window, std::function<void()> action);

} // namespace k04d
