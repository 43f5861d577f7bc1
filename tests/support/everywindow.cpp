/*
 * Names every window by a row and opens each one the way a learner reaches it, then makes it the
 * active window. Rows come from one list, and openWindow dispatches on the same strings. A name it
 * does not know gives null.
 */
#include "support/everywindow.h"

#include "record/exercise.h"
#include "shell/aboutwindow.h"
#include "shell/common.h"
#include "shell/helpwindow.h"
#include "platform/filedialog.h"
#include "shell/classwindow.h"
#include "shell/resultswindow.h"
#include "support/classfixtures.h"
#include "shell/windows.h"
#include "support/program.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

namespace k04d::test {

namespace {
// The index of a name here is cast to Exercise when the window is opened, so this list must follow
// the enum's order and have eight entries.
const char *const kExerciseWindows[] = {"k04d1a", "k04d1b", "k04d2a", "k04d2b",
                                        "k04d2c", "k04d3",  "k04d4",  "k04d5"};
} // namespace

QStringList everyWindow()
{
    QStringList rows{QStringLiteral("splash"), QStringLiteral("about"), QStringLiteral("alap"),
                     QStringLiteral("hatter")};
    for (const char *name : kExerciseWindows)
        rows.append(QString::fromLatin1(name));
    rows.append(QStringLiteral("help"));
    rows.append(QStringLiteral("results"));
    rows.append(QStringLiteral("class"));
    return rows;
}

QWidget *openWindow(const QString &row)
{
    QWidget *window = nullptr;
    if (row == QLatin1String("splash")) {
        Common::AboutSeen = 0;
        window = showAbout();
    } else if (row == QLatin1String("about")) {
        openMainMenu();
        window = showAboutBox();
    } else if (row == QLatin1String("alap")) {
        window = openMainMenu();
    } else if (row == QLatin1String("hatter")) {
        openMainMenu();
        window = background();
    } else if (row == QLatin1String("help")) {
        window = showHelpWindow(QStringLiteral("index.html"));
    } else if (row == QLatin1String("results")) {
        // Options, Results in the main menu.
        openMainMenu()->findChild<QAction *>(QStringLiteral("mnuResults"))->trigger();
        window = resultsWindow();
    } else if (row == QLatin1String("class")) {
        // Results, Class..., a folder of learners' files chosen in the dialog.
        openMainMenu()->findChild<QAction *>(QStringLiteral("mnuResults"))->trigger();
        // The folder dialog is replaced by a chooser that returns the sample folder. It is removed
        // again right after the click, so only this opening uses it.
        setFolderChooser([](const QString &, const QString &) { return sampleClassFolder(); });
        click(button(resultsWindow(), QStringLiteral("classView")));
        setFolderChooser(nullptr);
        window = classWindow();
    } else {
        for (int i = 0; i < 8; ++i)
            if (row == QLatin1String(kExerciseWindows[i]))
                window = openExercise(static_cast<Exercise>(i));
    }
    // A window that was found is made active before it is returned; null is returned as it is.
    if (window)
        activate(window);
    return window;
}

bool activate(QWidget *window)
{
    window->raise();
    window->activateWindow();
    // Raising and activating are only requests. This waits for the platform to report the window
    // active and gives false if the wait times out.
    return QTest::qWaitForWindowActive(window);
}

} // namespace k04d::test
