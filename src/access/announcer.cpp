#include "access/announcer.h"

#include <QAccessible>
#include <QApplication>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

namespace k04d {

namespace {

const QKeySequence kReportKey(Qt::CTRL | Qt::Key_L);

} // namespace

Announcer::Announcer(QWidget *window, std::function<QString()> report)
    : QObject(window)
    , m_window(window)
    , m_report(std::move(report))
{
    // A key of the window, not a control: it adds no Tab stop.
    auto *key = new QShortcut(kReportKey, window);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, &Announcer::sayReport);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *) { focusMoved(old); });
}

QString Announcer::reportKeyText()
{
    return kReportKey.toString(QKeySequence::NativeText);
}

void Announcer::describe(QWidget *control, const QString &text)
{
    if (!control)
        return;
    if (control->accessibleDescription() == text) {
        // The same words again are news again: tell the reader all the same.
        QAccessibleEvent event(control, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
        return;
    }
    control->setAccessibleDescription(text);
}

void Announcer::say(const QString &text)
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused || focused->window() != m_window || text.isEmpty())
        return;
    if (m_saidOn != focused) {
        m_saidOn = focused;
        m_before = focused->accessibleDescription();
    }
    m_said = text;
    describe(focused, text);
}

void Announcer::sayReport()
{
    say(m_report());
}

void Announcer::focusMoved(QWidget *old)
{
    if (!m_saidOn || old != m_saidOn)
        return;
    // Given back only after the reader has heard of the new focus, so that it
    // does not speak the old control's description as news.
    QPointer<QWidget> control = m_saidOn;
    const QString said = m_said;
    const QString before = m_before;
    m_saidOn = nullptr;
    QTimer::singleShot(0, this, [control, said, before] {
        if (control && control->accessibleDescription() == said)
            control->setAccessibleDescription(before);
    });
}

} // namespace k04d
