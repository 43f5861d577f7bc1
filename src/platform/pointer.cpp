#include "platform/pointer.h"

#include <QWidget>

namespace k04d {

void setPointer(QWidget *window, Pointer pointer)
{
    switch (pointer) {
    case Pointer::Default: window->unsetCursor(); break;
    case Pointer::Arrow: window->setCursor(Qt::ArrowCursor); break;
    case Pointer::Hourglass: window->setCursor(Qt::WaitCursor); break;
    }
}

Pointer pointerOf(const QWidget *window)
{
    if (!window->testAttribute(Qt::WA_SetCursor))
        return Pointer::Default;
    return window->cursor().shape() == Qt::WaitCursor ? Pointer::Hourglass : Pointer::Arrow;
}

} // namespace k04d
