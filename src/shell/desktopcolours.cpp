/*
 * Learns the desktop's light, dark or high-contrast preference from the portal over D-Bus and
 * passes it to setDesktopScheme. followDesktopColours, run once, checks that a session bus exists
 * and connects to it on a worker thread. It then builds a DesktopColours on the main thread and
 * calls read. read sends two asynchronous ReadOne calls; answered retries an unknown method with
 * Read, records each value through take, and calls tell once m_waiting reaches zero. Later
 * SettingChanged signals update one value and call tell only after both first answers are in.
 */
#include "shell/desktopcolours.h"

#include "shell/colours.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QFileInfo>
#include <QThread>
#include <QWidget>

namespace k04d {

namespace {

const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
const QString kContrast = QStringLiteral("contrast");

// The older Read wraps the value in one more variant than ReadOne.
QVariant unwrapped(QVariant value)
{
    // Both checks must hold, so only a value that really holds a QDBusVariant is unwrapped. The
    // loop peels off every layer, and a plain number passes straight through.
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

// Waits for the first paint of the window it watches, then queues followDesktopColours and deletes
// itself.
class FollowOncePainted : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the first paint counts: the filter removes itself at once, so later paints pass
        // untouched.
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // After the paint has reached the screen.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &followDesktopColours, Qt::QueuedConnection);
            deleteLater();
        }
        // Returning false lets the paint reach the window as usual.
        return false;
    }
};

} // namespace

// Subscribes at once, so a change signalled while the first answers are pending is still stored by
// take.
DesktopColours::DesktopColours(const QDBusConnection &bus, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
{
    m_bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
                  SLOT(settingChanged(QString, QString, QDBusVariant)));
}

void DesktopColours::read()
{
    // Set before either call is sent: two answers are expected, and tell runs only when both have
    // come back, as values or as errors.
    m_waiting = 2;
    readKey(kColorScheme, false);
    readKey(kContrast, false);
}

void DesktopColours::readKey(const QString &key, bool older)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                       older ? QStringLiteral("Read") : QStringLiteral("ReadOne"));
    call << kGroup << key;
    // The watcher is parented to this object and deleted in answered. The lambda carries key and
    // older, so each answer knows which setting and which method it belongs to.
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, key, older](QDBusPendingCallWatcher *done) { answered(done, key, older); });
}

void DesktopColours::answered(QDBusPendingCallWatcher *call, const QString &key, bool older)
{
    // deleteLater rather than delete, since the watcher is still emitting finished.
    call->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *call;
    if (reply.isError()) {
        // Portals before version 2 have only Read; a portal without the setting has neither.
        if (!older && reply.error().type() == QDBusError::UnknownMethod) {
            // A retry with Read leaves m_waiting unchanged: the same key still owes one answer,
            // and the retried call's own answered counts it.
            readKey(key, true);
            return;
        }
        // Any other error, or a failing Read, stores an empty QVariant, which converts to 0, so
        // the key reads as neither dark nor high contrast.
        take(key, QVariant());
    } else {
        take(key, unwrapped(reply.value().variant()));
    }
    // Example: the colour scheme answers first and m_waiting goes from 2 to 1; contrast answers
    // and it goes from 1 to 0, so tell runs once with both values.
    if (--m_waiting == 0)
        tell();
}

void DesktopColours::settingChanged(const QString &group, const QString &key, const QDBusVariant &value)
{
    // Signals for other groups, or for other keys in this group, are ignored.
    if (group != kGroup || (key != kColorScheme && key != kContrast))
        return;
    take(key, unwrapped(value.variant()));
    // Before both first answers are in, the value is only stored; the last answered call tells
    // with it.
    if (m_waiting == 0)
        tell();
}

// A value that does not convert becomes 0. Any key other than color-scheme is stored as contrast,
// so only the two known keys may be passed.
void DesktopColours::take(const QString &key, const QVariant &value)
{
    (key == kColorScheme ? m_colorScheme : m_contrast) = value.toUInt();
}

void DesktopColours::tell()
{
    // High contrast wins over dark: contrast 1 with colour scheme 1 gives HighContrast. Any colour
    // scheme other than 1 gives Light.
    setDesktopScheme(m_contrast == 1      ? ColourScheme::HighContrast
                     : m_colorScheme == 1 ? ColourScheme::Dark
                                          : ColourScheme::Light);
}

void followDesktopColoursOnceDrawn(QWidget *firstWindow)
{
    // The filter is parented to the window, so it is deleted with the window if that goes before
    // any paint.
    firstWindow->installEventFilter(new FollowOncePainted(firstWindow));
}

void followDesktopColours()
{
    // The static flag makes this run only once, whether it is reached through the filter or called
    // directly.
    static bool started = false;
    if (started)
        return;
    started = true;
    // Without a session bus there is no portal: nothing is tried (D-Bus would
    // otherwise launch a bus of its own for the X display).
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The bus counts as absent only when the address variable is empty and there is no file named
    // bus under XDG_RUNTIME_DIR; the desktop is then taken as light.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")
        && (runtime.isEmpty() || !QFileInfo::exists(runtime + QStringLiteral("/bus")))) {
        setDesktopScheme(ColourScheme::Light);
        return;
    }
    // Connecting waits for the bus to answer: a thread of its own waits, not the windows.
    QThread *connecting = QThread::create([] {
        const QDBusConnection bus = QDBusConnection::sessionBus();
        // Queued to the application object, so DesktopColours is built and read on the main
        // thread, where its watchers and slot run.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [bus] {
            if (!bus.isConnected()) {
                setDesktopScheme(ColourScheme::Light);
                return;
            }
            (new DesktopColours(bus, QCoreApplication::instance()))->read();
        }, Qt::QueuedConnection);
    });
    // The thread object deletes itself once the lambda has returned.
    QObject::connect(connecting, &QThread::finished, connecting, &QObject::deleteLater);
    connecting->start();
}

} // namespace k04d
