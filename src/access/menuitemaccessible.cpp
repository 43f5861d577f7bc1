// Menu items as a screen reader sees them. Qt's own interface for a menu item
// reports "checked" but never "checkable", and Qt 6.4's AT-SPI bridge passes
// on no "checkable" state, so a screen reader says nothing of an unchecked
// item ("Read aloud."); its name says so here. Qt's interface has no
// description either, so a greyed item's reason (its tooltip) was not heard.
// This one serves the plain items of popup menus.
#include "access/menuitemaccessible.h"

#include "access/spokentext.h"

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>

namespace k04d {

namespace {

QMenu *menuOf(const QAction *action)
{
    for (QObject *owner : action->associatedObjects())
        if (auto *menu = qobject_cast<QMenu *>(owner))
            return menu;
    return nullptr;
}

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    MenuItemAccessible(QAction *action, QMenu *menu)
        : m_action(action)
        , m_menu(menu)
    {
    }

    bool isValid() const override { return m_action && m_menu; }
    QObject *object() const override { return m_action; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(m_menu); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessible::Role role() const override { return QAccessible::MenuItem; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            if (m_action->isCheckable() && !m_action->isChecked())
                return QCoreApplication::translate("ScreenReader", "%1, not checked").arg(spokenText(m_action->text()));
            return spokenText(m_action->text());
        case QAccessible::Description:
            // Without a tooltip of its own, an action gives its text as one.
            return m_action->toolTip() == spokenText(m_action->text()).remove(QStringLiteral("...")) ? QString()
                                                                                                      : m_action->toolTip();
        case QAccessible::Accelerator:
            return m_action->shortcut().toString(QKeySequence::NativeText);
        default:
            return QString();
        }
    }

    QRect rect() const override
    {
        const QRect local = m_menu->actionGeometry(m_action);
        return QRect(m_menu->mapToGlobal(local.topLeft()), local.size());
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!m_menu->isVisible() || !m_action->isVisible())
            s.invisible = true;
        if (m_menu->activeAction() == m_action)
            s.focused = true;
        s.focusable = true;
        if (!m_action->isEnabled())
            s.disabled = true;
        if (m_action->isCheckable())
            s.checkable = true;
        if (m_action->isChecked())
            s.checked = true;
        return s;
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (name == pressAction() && m_action->isEnabled())
            m_action->trigger();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QAction> m_action;
    QPointer<QMenu> m_menu;
};

QAccessibleInterface *menuItemInterface(const QString &className, QObject *object)
{
    if (className != QLatin1String("QAction"))
        return nullptr;
    auto *action = qobject_cast<QAction *>(object);
    if (!action || action->isSeparator() || action->menu())
        return nullptr;
    QMenu *menu = menuOf(action);
    return menu ? new MenuItemAccessible(action, menu) : nullptr;
}

} // namespace

void installMenuItemInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(menuItemInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace k04d
