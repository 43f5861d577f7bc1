#pragma once
#include <QDBusConnection>
#include <QObject>

class QDBusPendingCallWatcher;
class QDBusVariant;
class QWidget;

namespace k04d {

// Follows the desktop's colours through the freedesktop portal's settings
// (org.freedesktop.portal.Settings): org.freedesktop.appearance color-scheme
// (1: dark) and contrast (1: high), read once and then followed by the portal's
// SettingChanged signal while the program runs. Where there is no session bus
// or no portal, the desktop counts as light. What it learns goes to
// setDesktopScheme (colours.h).
class DesktopColours : public QObject
{
    Q_OBJECT
public:
    DesktopColours(const QDBusConnection &bus, QObject *parent);

    // Asks the portal for both settings; the answers come from the event loop.
    void read();

private slots:
    // QtDBus connects signals by their signature only.
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void readKey(const QString &key, bool older);
    void answered(QDBusPendingCallWatcher *call, const QString &key, bool older);
    void take(const QString &key, const QVariant &value);
    void tell();

    QDBusConnection m_bus;
    unsigned m_colorScheme = 0;
    unsigned m_contrast = 0;
    int m_waiting = 0;
};

// Starts following the desktop's colours once `firstWindow` has been painted:
// nothing of D-Bus before the first window is on the screen. Once.
void followDesktopColoursOnceDrawn(QWidget *firstWindow);
// Starts following them now, on the session bus. Once.
void followDesktopColours();

} // namespace k04d
