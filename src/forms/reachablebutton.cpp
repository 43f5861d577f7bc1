#include "forms/reachablebutton.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace k04d {

ReachableButton::ReachableButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_available)
            emit activated();
    });
}

void ReachableButton::setAvailable(bool available, const QString &reason)
{
    const QString newReason = available ? QString() : reason;
    if (available == m_available && newReason == m_reason)
        return;
    const bool stateChanged = available != m_available;
    m_available = available;
    m_reason = newReason;
    setToolTip(m_reason);
    update();
    if (stateChanged) {
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

bool ReachableButton::hitButton(const QPoint &pos) const
{
    return m_available && QPushButton::hitButton(pos);
}

void ReachableButton::keyPressEvent(QKeyEvent *event)
{
    // Space would show it pressed; Tab and the other keys go on as usual.
    if (!m_available && event->key() == Qt::Key_Space && !event->modifiers()) {
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void ReachableButton::paintEvent(QPaintEvent *event)
{
    if (m_available) {
        QPushButton::paintEvent(event);
        return;
    }
    // Drawn as the style draws a disabled button, with the focus frame kept in
    // the colour of an active one: greyed is not a reason to lose the focus.
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.state &= ~(QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_Sunken);
    option.palette.setColor(QPalette::Disabled, QPalette::Highlight, option.palette.color(QPalette::Active, QPalette::Highlight));
    option.palette.setCurrentColorGroup(QPalette::Disabled);
    painter.drawControl(QStyle::CE_PushButton, option);
}

} // namespace k04d
