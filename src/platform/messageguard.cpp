/*
 * Counts the message boxes open from each top-level window, and holds back that window's deferred
 * deletion and any waiting actions until the count falls to zero. Each window gets one
 * DeletionHold. The first guard creates it, parents it to the window, and finds it again through a
 * table keyed by the window. Guards raise and lower the count, and the last guard to go replays
 * what was held on a later turn of the event loop.
 */
#include "platform/messageguard.h"

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace k04d {

namespace {

// Swallows the window's deferred deletion while boxes are open and replays it
// once the last one has closed.
class DeletionHold : public QObject
{
public:
    int openBoxes = 0;
    bool deletionPending = false;
    std::vector<std::function<void()>> waiting;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only DeferredDelete is held, and only while the count is positive; the flag lets the
        // last guard call deleteLater again.
        if (event->type() == QEvent::DeferredDelete && openBoxes > 0) {
            deletionPending = true;
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Keyed by the top-level window, so every widget in one window shares one hold; the entry goes
// when the window is destroyed.
QHash<const QWidget *, DeletionHold *> &holds()
{
    static QHash<const QWidget *, DeletionHold *> table;
    return table;
}

} // namespace

OpenMessageGuard::OpenMessageGuard(QWidget *window)
    : m_window(window ? window->window() : nullptr)
{
    if (!m_window)
        return;
    // operator[] inserts a null entry for a new window, which the next lines fill in.
    DeletionHold *&hold = holds()[m_window];
    if (!hold) {
        hold = new DeletionHold;
        hold->setParent(m_window);
        m_window->installEventFilter(hold);
        QObject::connect(m_window, &QObject::destroyed, [key = m_window] { holds().remove(key); });
    }
    ++hold->openBoxes;
}

OpenMessageGuard::~OpenMessageGuard()
{
    if (!m_window)
        return;
    DeletionHold *hold = holds().value(m_window);
    // Only the guard that brings the count to zero releases what was held.
    if (!hold || --hold->openBoxes > 0)
        return;
    // The waiting actions run after the code that showed the box has finished.
    const QPointer<QWidget> window = m_window;
    // List and flag are taken out now, so a box opened before the queued call runs starts from an
    // empty hold.
    const auto waiting = std::exchange(hold->waiting, {});
    const bool deletionPending = std::exchange(hold->deletionPending, false);
    QMetaObject::invokeMethod(
        m_window,
        [window, waiting, deletionPending] {
            for (const auto &action : waiting) {
                // Each action goes through whenNoMessageOpen again: if another box opened in
                // between, it waits once more.
                if (window)
                    whenNoMessageOpen(window, action);
            }
            if (window && deletionPending)
                window->deleteLater();
        },
        Qt::QueuedConnection);
}

bool messageOpenFrom(const QWidget *window)
{
    const DeletionHold *hold = window ? holds().value(window->window()) : nullptr;
    return hold && hold->openBoxes > 0;
}

void whenNoMessageOpen(QWidget *window, std::function<void()> action)
{
    if (!messageOpenFrom(window)) {
        action();
        return;
    }
    holds().value(window->window())->waiting.push_back(std::move(action));
}

} // namespace k04d
