// Clicks and keys in any order: the program never fails and always shows
// exactly one of the main menu and the exercise windows.
#include "platform/randomsource.h"
#include "shell/common.h"
#include "support/program.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRandomGenerator>
#include <QSet>
#include <QTest>

using namespace k04d;
using namespace k04d::test;

namespace {

// Returns the single visible top-level window whose object name is "alap" or starts with "k04d".
// If no such window is visible, or two or more are, it returns null. The check at each step
// therefore fails both when no window is shown and when two are shown at once.
QWidget *openMainWindow()
{
    QWidget *found = nullptr;
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const QString name = window->objectName();
        if (window->isVisible() && (name == QLatin1String("alap") || name.startsWith(QLatin1String("k04d")))) {
            found = window;
            ++count;
        }
    }
    return count == 1 ? found : nullptr;
}

// Typed into a random open box: short endings, text padded with spaces, a whole sentence,
// punctuation keys, and 40 spaces before a short ending.
const QStringList kTyping{QStringLiteral("ba"),     QStringLiteral("'t"),  QStringLiteral("et"),
                          QStringLiteral("  x  "), QStringLiteral("Kati a bankba megy."),
                          QStringLiteral("[]\\;=-0"), QString(40, QLatin1Char(' ')) + QStringLiteral("at ")};

} // namespace

class TestClickStorm : public QObject
{
    Q_OBJECT
private slots:
    // Each seed row starts from a freshly reset program, so earlier rows cannot change what a
    // later row sees.
    void init() { resetProgram(); }

    void anyOrderOfClicksAndKeys_data()
    {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 2u, 3u, 4u})
            QTest::addRow("seed %u", seed) << seed;
    }
    void anyOrderOfClicksAndKeys()
    {
        QFETCH(quint32, seed);
        MessageLog log;
        QRandomGenerator chooser(seed);
        // The program's own random source gets the same seed as the chooser, so a failing row
        // replays the same steps.
        seedRandom(seed);
        Common::AboutSeen = 1;
        openMainMenu();
        QSet<QString> visited;
        for (int step = 0; step < 300; ++step) {
            QWidget *window = openMainWindow();
            // On failure the message gives the step and the names of all visible windows, which
            // shows whether none or too many were open.
            QVERIFY2(window, qPrintable(QStringLiteral("step %1: windows %2").arg(step).arg(visibleWindowNames().join(' '))));
            QVERIFY(visibleWindow(QStringLiteral("hatter")));
            visited.insert(window->objectName());

            QList<QAbstractButton *> buttons;
            // All but End, which ends the program.
            const bool menu = window->objectName() == QLatin1String("alap");
            for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
                if (button->isEnabled() && button->isVisible() && !(menu && button->objectName() == QLatin1String("Command1")))
                    buttons.append(button);
            QList<QLineEdit *> boxes;
            for (QLineEdit *box : window->findChildren<QLineEdit *>())
                if (box->isEnabled() && box->isVisible() && !box->isReadOnly())
                    boxes.append(box);
            QList<QAction *> items;
            // Only items named "mnu…" that have no submenu are triggered; an item with a submenu
            // would only open a menu.
            for (QAction *item : window->findChildren<QAction *>())
                if (item->objectName().startsWith(QLatin1String("mnu")) && !item->menu())
                    items.append(item);

            // A value from 0 to 9: 0–4 clicks (half the steps), 5–8 types and presses Enter, and 9
            // triggers a menu item. An empty list falls through to the next branch. For example, 2
            // with no buttons types into a box if there is one, and otherwise triggers an item.
            const int what = chooser.bounded(10);
            if (what < 5 && !buttons.isEmpty()) {
                click(buttons.at(chooser.bounded(static_cast<int>(buttons.size()))));
            } else if (what < 9 && !boxes.isEmpty()) {
                QLineEdit *box = boxes.at(chooser.bounded(static_cast<int>(boxes.size())));
                box->setFocus();
                type(box, kTyping.at(chooser.bounded(static_cast<int>(kTyping.size()))));
                pressEnter(box);
            } else if (!items.isEmpty()) {
                items.at(chooser.bounded(static_cast<int>(items.size())))->trigger();
            }
            // No event loop runs between steps, so windows closed with deleteLater are destroyed
            // here, before the next step scans the top-level widgets.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Over 300 steps the program must have shown at least one message.
        QVERIFY(!log.messages.isEmpty());
        // At least five different window names must have been reached, so the storm gets past the
        // main menu into the exercises.
        QVERIFY2(visited.size() >= 5, qPrintable(QStringList(visited.values()).join(' ')));
    }
};

QTEST_MAIN(TestClickStorm)
#include "test_click_storm.moc"
