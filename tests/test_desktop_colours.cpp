// The desktop's colours from the freedesktop portal, on a private session bus
// with a stand-in portal: read when the program asks (not before its first
// window is painted), followed within a second when they change, from portals
// with ReadOne and from older ones with Read alone, and light without a portal.
#include "shell/colours.h"
#include "shell/desktopcolours.h"
#include "support/everywindow.h"
#include "support/program.h"

#include <QApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusVariant>
#include <QProcess>
#include <QTest>

using namespace k04d;
using namespace k04d::test;

Q_DECLARE_METATYPE(k04d::ColourScheme)

namespace {

const QString kPortal = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kAppearance = QStringLiteral("org.freedesktop.appearance");

// What the stand-in portal holds: the appearance settings by key.
struct Appearance {
    QHash<QString, uint> values;
    QDBusVariant value(const QString &group, const QString &key) const
    {
        return QDBusVariant(group == kAppearance ? values.value(key) : 0u);
    }
};

// A portal of version 2 or later.
class PortalSettings : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    PortalSettings(QObject *parent, const Appearance &appearance) : QDBusAbstractAdaptor(parent), m_appearance(appearance) {}
public slots:
    QDBusVariant ReadOne(const QString &group, const QString &key) { return m_appearance.value(group, key); }
    QDBusVariant Read(const QString &group, const QString &key)
    {
        return QDBusVariant(QVariant::fromValue(m_appearance.value(group, key)));
    }
signals:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    const Appearance &m_appearance;
};

// A portal before version 2: Read alone, its value wrapped once more.
class OlderPortalSettings : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    OlderPortalSettings(QObject *parent, const Appearance &appearance) : QDBusAbstractAdaptor(parent), m_appearance(appearance) {}
public slots:
    QDBusVariant Read(const QString &group, const QString &key)
    {
        return QDBusVariant(QVariant::fromValue(m_appearance.value(group, key)));
    }

private:
    const Appearance &m_appearance;
};

} // namespace

class TestDesktopColours : public QObject
{
    Q_OBJECT
public:
    explicit TestDesktopColours(const QString &address) : m_address(address) {}

private:
    // The stand-in portal on the private bus, on a connection of its own.
    void startPortal(bool older)
    {
        stopPortal();
        m_object = new QObject(this);
        if (older)
            new OlderPortalSettings(m_object, m_appearance);
        else
            m_settings = new PortalSettings(m_object, m_appearance);
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("portal"));
        QVERIFY(bus.registerObject(kPath, m_object));
        QVERIFY(bus.registerService(kPortal));
    }
    void stopPortal()
    {
        QDBusConnection bus = QDBusConnection::connectToBus(m_address, QStringLiteral("portal"));
        bus.unregisterService(kPortal);
        bus.unregisterObject(kPath);
        delete m_object;
        m_object = nullptr;
        m_settings = nullptr;
    }
    // The program asks, as it does once its first window is painted.
    void askAs(ColourScheme before, ColourScheme expected)
    {
        setDesktopScheme(before);
        QCOMPARE(colourScheme(), before);
        DesktopColours asking(QDBusConnection::sessionBus(), nullptr);
        asking.read();
        QTRY_COMPARE_WITH_TIMEOUT(colourScheme(), expected, 1000);
        QCOMPARE(desktopScheme(), expected);
    }

    QString m_address;
    Appearance m_appearance;
    QObject *m_object = nullptr;
    PortalSettings *m_settings = nullptr;

private slots:
    void init()
    {
        resetProgram();
        setColoursChoice(ColoursChoice::FollowDesktop);
        m_appearance.values.clear();
    }
    void cleanup()
    {
        stopPortal();
        setColoursChoice(ColoursChoice::Light);
    }

    void theBusIsPrivate() { QVERIFY(QDBusConnection::sessionBus().isConnected()); }

    void readsTheDesktop_data()
    {
        QTest::addColumn<uint>("colorScheme");
        QTest::addColumn<uint>("contrast");
        QTest::addColumn<bool>("older");
        QTest::addColumn<ColourScheme>("expected");
        QTest::newRow("dark") << 1u << 0u << false << ColourScheme::Dark;
        QTest::newRow("prefers light") << 2u << 0u << false << ColourScheme::Light;
        QTest::newRow("no preference") << 0u << 0u << false << ColourScheme::Light;
        QTest::newRow("high contrast") << 0u << 1u << false << ColourScheme::HighContrast;
        QTest::newRow("dark and high contrast") << 1u << 1u << false << ColourScheme::HighContrast;
        QTest::newRow("older portal, dark") << 1u << 0u << true << ColourScheme::Dark;
        QTest::newRow("older portal, high contrast") << 2u << 1u << true << ColourScheme::HighContrast;
    }
    void readsTheDesktop()
    {
        QFETCH(uint, colorScheme);
        QFETCH(uint, contrast);
        QFETCH(bool, older);
        QFETCH(ColourScheme, expected);
        m_appearance.values = {{"color-scheme", colorScheme}, {"contrast", contrast}};
        startPortal(older);
        askAs(expected == ColourScheme::Light ? ColourScheme::Dark : ColourScheme::Light, expected);
    }

    void withoutAPortalLight()
    {
        askAs(ColourScheme::Dark, ColourScheme::Light);
    }

    // While the program runs, its open windows follow within a second; a
    // learner who chose a scheme keeps it, and the desktop's wish is kept for later.
    void followsTheDesktopsChanges()
    {
        startPortal(false);
        QWidget *menu = openWindow(QStringLiteral("alap"));
        setDesktopScheme(ColourScheme::HighContrast);
        DesktopColours following(QDBusConnection::sessionBus(), nullptr);
        following.read();
        QTRY_COMPARE_WITH_TIMEOUT(desktopScheme(), ColourScheme::Light, 1000); // read
        emit m_settings->SettingChanged(kAppearance, QStringLiteral("color-scheme"), QDBusVariant(1u));
        QTRY_COMPARE_WITH_TIMEOUT(colourScheme(), ColourScheme::Dark, 1000);
        QCOMPARE(menu->palette().color(QPalette::Window), QColor(0x3a3a3a));
        emit m_settings->SettingChanged(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("contrast"), QDBusVariant(1u));
        QTest::qWait(200);
        QCOMPARE(colourScheme(), ColourScheme::Dark);
        chooseColours(ColoursChoice::Light);
        emit m_settings->SettingChanged(kAppearance, QStringLiteral("contrast"), QDBusVariant(1u));
        QTRY_COMPARE_WITH_TIMEOUT(desktopScheme(), ColourScheme::HighContrast, 1000);
        QCOMPARE(colourScheme(), ColourScheme::Light);
    }

    // Nothing of D-Bus before the first window is on the screen.
    void asksOnceTheFirstWindowIsPainted()
    {
        m_appearance.values = {{"color-scheme", 1u}};
        startPortal(false);
        setDesktopScheme(ColourScheme::Light);
        QWidget first;
        first.resize(100, 100);
        followDesktopColoursOnceDrawn(&first);
        QTest::qWait(300);
        QCOMPARE(colourScheme(), ColourScheme::Light);
        first.show();
        QTRY_COMPARE_WITH_TIMEOUT(colourScheme(), ColourScheme::Dark, 1000);
    }
};

// A session bus of the test's own, before anything asks for one.
int main(int argc, char *argv[])
{
    QProcess daemon;
    daemon.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--nopidfile", "--print-address=1"});
    if (!daemon.waitForStarted() || !daemon.waitForReadyRead(10000)) {
        std::fprintf(stderr, "dbus-daemon did not start (apt-get install dbus-daemon)\n");
        return 1;
    }
    const QByteArray address = daemon.readLine().trimmed();
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    int status = 0;
    {
        QApplication app(argc, argv);
        TestDesktopColours test(QString::fromUtf8(address));
        QTEST_SET_MAIN_SOURCE_PATH
        status = QTest::qExec(&test, argc, argv);
    }
    daemon.terminate();
    daemon.waitForFinished();
    return status;
}

#include "test_desktop_colours.moc"
