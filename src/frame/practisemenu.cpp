#include "frame/practisemenu.h"

#include "frame/exercisewindow.h"
#include "history/runlog.h"
#include "platform/clock.h"
#include "shell/shownday.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace k04d {

PractiseMenu::PractiseMenu(QMenu *options, ExerciseWindow *window)
    : QObject(window)
    , m_window(window)
    // In the exercise window's context, beside the other Options items and their keys.
    , m_item(options->addAction(QCoreApplication::translate("ExerciseWindow", "&Practise mistakes")))
{
    m_item->setObjectName(QStringLiteral("mnuPractise"));
    options->setToolTipsVisible(true);
    connect(m_item, &QAction::triggered, window, &ExerciseWindow::practiseMistakes);
    connect(&RunLog::instance(), &RunLog::added, this, &PractiseMenu::update);
    connect(&RunLog::instance(), &RunLog::cleared, this, &PractiseMenu::update);
    // The history kept from an earlier day arrives after the window may be open.
    connect(&RunLog::instance(), &RunLog::reloaded, this, &PractiseMenu::update);
    // Items fall due as the days pass, while the window is open.
    connect(options, &QMenu::aboutToShow, this, &PractiseMenu::update);
    update();
}

void PractiseMenu::update()
{
    const auto due = m_window->waitingMistakes().size();
    m_item->setEnabled(due > 0 && !m_window->runGoing());
    const QString count = dueText(m_window->reviewSet(), today());
    m_item->setToolTip(count);
    m_item->setStatusTip(count);
    m_item->setWhatsThis(count);
}

QString PractiseMenu::dueText(const ReviewSet &set, const QDate &today)
{
    const auto due = set.dueOn(today).size();
    const std::optional<QDate> next = set.nextDueAfter(today);
    if (due == 0 && !next)
        return QCoreApplication::translate("ExerciseWindow", "No mistakes are waiting to be practised.");
    QString text = due > 0 ? QCoreApplication::translate("ExerciseWindow", "Mistakes waiting to be practised: %1.").arg(due)
                           : QCoreApplication::translate("ExerciseWindow", "No mistakes are due now.");
    if (next)
        text += QLatin1Char(' ')
                + QCoreApplication::translate("ExerciseWindow", "Next due on %1: %2.")
                      .arg(shownDay(*next, today))
                      .arg(set.dueFirstOn(*next));
    return text;
}

} // namespace k04d
