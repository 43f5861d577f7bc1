#include "access/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QShortcut>
#include <QWidget>

namespace k04d {

// Shown anew for every text it says; it has no size, so nothing changes on screen.
class Notice : public QWidget
{
    Q_OBJECT
public:
    explicit Notice(QWidget *window)
        : QWidget(window)
    {
        setObjectName(QStringLiteral("screenReaderNotice"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        hide();
        window->installEventFilter(this);
    }

    void say(const QString &text)
    {
        m_text = text;
        hide();
        show();
    }
    QString text() const { return m_text; }

protected:
    // A window shown again shows its children again, and a screen reader
    // would repeat what was last said in it: said once, it stays said.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parentWidget() && event->type() == QEvent::Hide)
            hide();
        return false;
    }

private:
    QString m_text;
};

namespace {

const QKeySequence kReportKey(Qt::CTRL | Qt::Key_L);

QString joined(const QString &news, const QString &lasting)
{
    return news.isEmpty() ? lasting : news + QLatin1Char(' ') + lasting;
}

class NoticeAccessible : public QAccessibleWidget
{
public:
    explicit NoticeAccessible(Notice *notice)
        : QAccessibleWidget(notice, QAccessible::Notification)
    {
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<Notice *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *noticeAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(Notice::staticMetaObject.className()))
        if (auto *notice = qobject_cast<Notice *>(object))
            return new NoticeAccessible(notice);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget *window, std::function<QString()> report)
    : QObject(window)
    , m_report(std::move(report))
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(noticeAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    m_notice = new Notice(window);
    // A key of the window, not a control: it adds no Tab stop.
    auto *key = new QShortcut(kReportKey, window);
    key->setContext(Qt::WindowShortcut);
    connect(key, &QShortcut::activated, this, &Announcer::sayReport);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *) { focusLeft(old); });
}

void Announcer::describe(QWidget *control, const QString &text)
{
    if (control)
        control->setAccessibleDescription(text);
}

void Announcer::describeOnce(QWidget *control, const QString &news, const QString &lasting)
{
    // One piece of news waits at a time: the one before is no longer news.
    if (m_onceOn && m_onceOn != control)
        describe(m_onceOn, m_lasting);
    describe(control, joined(news, lasting));
    m_onceOn = news.isEmpty() ? nullptr : control;
    m_lasting = lasting;
    m_news = news;
}

void Announcer::refresh(QWidget *control, const QString &lasting)
{
    if (!control)
        return;
    if (m_onceOn == control) {
        m_lasting = lasting;
        describe(control, joined(m_news, lasting));
    } else {
        describe(control, lasting);
    }
}

void Announcer::announce(QWidget *control, const QString &lasting, const QString &news)
{
    if (!control)
        return;
    if (control != QApplication::focusWidget()) {
        describeOnce(control, news, lasting);
        return;
    }
    describe(control, lasting);
    if (m_onceOn == control)
        m_onceOn = nullptr;
    say(joined(news, lasting));
}

// A change of a control's description that has lost the focus is heard by no one.
void Announcer::focusLeft(QWidget *old)
{
    if (!m_onceOn || old != m_onceOn)
        return;
    describe(m_onceOn, m_lasting);
    m_onceOn = nullptr;
}

void Announcer::say(const QString &text)
{
    if (!text.isEmpty())
        m_notice->say(text);
}

void Announcer::sayReport()
{
    say(m_report());
}

} // namespace k04d

#include "announcer.moc"
