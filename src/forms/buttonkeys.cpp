#include "forms/buttonkeys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcutEvent>

namespace k04d {

namespace {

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
        if (event->type() == QEvent::Shortcut) {
            // Qt clicks without moving the focus; the focus goes first, so that
            // a click handler that sends it elsewhere still has the last word.
            const auto *shortcut = static_cast<QShortcutEvent *>(event);
            if (!shortcut->isAmbiguous() && button->isEnabled() && (button->focusPolicy() & Qt::ClickFocus))
                button->setFocus(Qt::ShortcutFocusReason);
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (button->isEnabled())
            button->click();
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

} // namespace k04d
