// A button that keeps the focus while it cannot act, as a screen reader sees
// it: greyed (the state Qt gives a disabled button), its reason first in its
// description and then what it does, as a greyed menu item gives its reason.
#include "access/buttonaccessible.h"

#include "access/spokentext.h"
#include "forms/reachablebutton.h"

#include <QAccessibleWidget>
#include <QKeySequence>

namespace k04d {

namespace {

class ReachableButtonAccessible : public QAccessibleWidget
{
public:
    explicit ReachableButtonAccessible(ReachableButton *button)
        : QAccessibleWidget(button, QAccessible::PushButton)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return spokenText(button()->accessibleName().isEmpty() ? button()->text() : button()->accessibleName());
        case QAccessible::Description: {
            const QString does = button()->accessibleDescription();
            const QString reason = button()->reason();
            if (reason.isEmpty() || does.isEmpty())
                return reason.isEmpty() ? does : reason;
            return reason + QLatin1Char(' ') + does;
        }
        case QAccessible::Accelerator:
            return QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (!button()->isAvailable())
            s.disabled = true;
        return s;
    }

    // Pressing it does what a click does: nothing while it is unavailable.
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString &name) override
    {
        if (name == pressAction())
            button()->click();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    ReachableButton *button() const { return static_cast<ReachableButton *>(widget()); }
};

QAccessibleInterface *buttonInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String(ReachableButton::staticMetaObject.className()))
        if (auto *button = qobject_cast<ReachableButton *>(object))
            return new ReachableButtonAccessible(button);
    return nullptr;
}

} // namespace

void installButtonInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(buttonInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace k04d
