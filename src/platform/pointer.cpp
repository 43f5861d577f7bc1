/*
 * Maps the Pointer choices onto Qt cursor shapes on a window and reads them back. Setting a shape
 * can also be put off until the window's first paint, through a one-shot event filter that deletes
 * itself.
 */
#include "platform/pointer.h"

#include <QEvent>
#include <QTimer>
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

namespace {

// Waits for the window's first paint, then sets the pointer from the event loop,
// after that paint has reached the screen.
class PointerAfterPaint : public QObject
{
public:
    PointerAfterPaint(QWidget *window, Pointer pointer)
        : QObject(window)
        , m_pointer(pointer)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter is removed at the window's first paint, so it acts once; the zero-delay timer
        // makes the change after that paint is done.
        if (event->type() == QEvent::Paint && watched == parent()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, parent(), [window = static_cast<QWidget *>(parent()), pointer = m_pointer] {
                setPointer(window, pointer);
            });
            deleteLater();
        }
        return false;
    }

private:
    Pointer m_pointer;
};

} // namespace

void setPointerOnceDrawn(QWidget *window, Pointer pointer)
{
    new PointerAfterPaint(window, pointer);
}

Pointer pointerOf(const QWidget *window)
{
    // WA_SetCursor is set by setCursor and cleared by unsetCursor; any set shape but the wait
    // cursor reads back as Arrow.
    if (!window->testAttribute(Qt::WA_SetCursor))
        return Pointer::Default;
    return window->cursor().shape() == Qt::WaitCursor ? Pointer::Hourglass : Pointer::Arrow;
}

} // namespace k04d
