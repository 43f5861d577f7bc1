#include "platform/topmost.h"

#include <QWidget>

namespace k04d {

std::int16_t SetWindowPos(QWidget *window, InsertAfter insertAfter, int, int, int, int, unsigned)
{
    if (!window || !window->isWindow())
        return 0;
    const bool onTop = insertAfter == HWND_TOPMOST;
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop)
        return 1;
    // Changing a window flag hides a visible window; show it again where it was.
    const bool wasVisible = window->isVisible();
    const QPoint position = window->pos();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (wasVisible) {
        window->move(position);
        window->show();
    }
    return 1;
}

bool isTopmost(const QWidget *window)
{
    return window && window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace k04d
