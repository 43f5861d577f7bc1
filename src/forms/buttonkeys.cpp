#include "forms/buttonkeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QShortcutEvent>

namespace k04d {

namespace {

// True while a modal window other than the button's own (a message box) is
// open: the button's window is blocked, and nothing in it may act.
bool blockedByModalWindow(const QAbstractButton *button)
{
    const QWidget *modal = QApplication::activeModalWidget();
    return modal && modal != button->window() && !modal->isAncestorOf(button);
}

class ButtonKeys : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Events still arrive while a button is being destroyed, when it is no
        // longer a button.
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button)
            return false;
        if (event->type() == QEvent::Shortcut)
            return accessKey(button, static_cast<QShortcutEvent *>(event));
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        pressByKey(button);
        return true;
    }

private:
    // Qt answers an access key with an animated click: the button shows itself
    // pressed and clicks 100 ms later, from a timer. A second access key within
    // those 100 ms started a second timer, and when the first click opened a
    // message box, the second fired inside the box's loop and acted behind it.
    // Here the click happens at once, so the key acts before any box it opens,
    // and the keys after it reach the box.
    static bool accessKey(QAbstractButton *button, const QShortcutEvent *shortcut)
    {
        // Shared keys (Char and the go-to button "2c" share C) only move the
        // focus, which Qt does.
        if (shortcut->isAmbiguous() || shortcut->key() != button->shortcut())
            return false;
        if (!button->isEnabled() || blockedByModalWindow(button))
            return true;
        // The focus goes first, as with a click, so that a click handler that
        // sends it elsewhere still has the last word.
        if (button->focusPolicy() & Qt::ClickFocus)
            button->setFocus(Qt::ShortcutFocusReason);
        pressByKey(button);
        return true;
    }
};

ButtonKeys *filter()
{
    static auto *instance = new ButtonKeys(QCoreApplication::instance());
    return instance;
}

} // namespace

void useButtonKeys(QAbstractButton *button)
{
    button->installEventFilter(filter());
}

void pressByKey(QAbstractButton *button)
{
    if (button->isEnabled() && !blockedByModalWindow(button))
        button->click();
}

} // namespace k04d
