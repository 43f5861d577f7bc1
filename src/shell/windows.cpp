/*
 * Keeps one main menu, one background and one About window, each in a static QPointer that turns
 * null once its window is destroyed, so the next show builds a new one. Exercise windows are built
 * anew on every opening. The main menu loads the run history only after its first paint, and
 * endProgram takes every top-level window down before leaving the event loop.
 */
#include "shell/windows.h"

#include "history/runlog.h"
#include "shell/aboutwindow.h"
#include "shell/backgroundwindow.h"
#include "shell/mainmenu.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QPushButton>

namespace k04d {

namespace {
// Reads the kept history once the main menu has been painted: the learner sees
// the menu first, and the history is there before it is asked for.
class LoadHistoryAfterPaint : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the first paint counts: the filter removes itself and is deleted, and returns false
        // so the paint itself goes ahead.
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so the load runs after this paint has been handled rather than within it.
            QMetaObject::invokeMethod(&RunLog::instance(), &RunLog::load, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }
};

QPointer<MainMenu> &mainMenuInstance()
{
    static QPointer<MainMenu> instance;
    return instance;
}
QPointer<QWidget> &backgroundInstance()
{
    static QPointer<QWidget> instance;
    return instance;
}
QPointer<AboutWindow> &aboutInstance()
{
    static QPointer<AboutWindow> instance;
    return instance;
}
} // namespace

MainMenu *showMainMenu()
{
    auto &instance = mainMenuInstance();
    if (!instance) {
        instance = new MainMenu;
        instance->load();
        // The filter's parent is the menu, so it goes with the menu even if no paint ever comes.
        instance->installEventFilter(new LoadHistoryAfterPaint(instance));
    }
    instance->show();
    instance->raise();
    instance->activateWindow();
    return instance;
}

QWidget *showBackground()
{
    auto &instance = backgroundInstance();
    if (!instance)
        instance = createBackgroundWindow();
    if (!instance->isVisible())
        instance->showMaximized();
    return instance;
}

AboutWindow *showAbout()
{
    auto &instance = aboutInstance();
    if (!instance) {
        instance = new AboutWindow;
        instance->load();
    } else {
        instance->show();
        instance->raise();
    }
    return instance;
}

AboutWindow *showAboutBox()
{
    AboutWindow *about = showAbout();
    about->timer1()->stop();
    QPushButton *ok = about->controls().button(QStringLiteral("Command1"));
    ok->setEnabled(true);
    ok->setVisible(true);
    about->setAccessibleDescription(about->heardText());
    return about;
}

QWidget *showExercise(Exercise exercise)
{
    QWidget *window = createExerciseWindow(exercise);
    if (window) {
        window->show();
        window->raise();
        window->activateWindow();
    }
    return window;
}

MainMenu *mainMenu() { return mainMenuInstance(); }
QWidget *background() { return backgroundInstance(); }
AboutWindow *aboutWindow() { return aboutInstance(); }

void endProgram()
{
    if (QWidget *back = background())
        back->close();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        window->hide();
        // deleteLater defers each deletion to the event loop, while hide takes the window off the
        // screen at once.
        window->deleteLater();
    }
    QCoreApplication::quit();
}

} // namespace k04d
