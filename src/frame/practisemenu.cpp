#include "frame/practisemenu.h"

#include "frame/exercisewindow.h"
#include "history/runlog.h"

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
    update();
}

void PractiseMenu::update()
{
    const auto waiting = m_window->waitingMistakes().size();
    m_item->setEnabled(waiting > 0 && !m_window->runGoing());
    const QString count = waitingText(waiting);
    m_item->setToolTip(count);
    m_item->setStatusTip(count);
    m_item->setWhatsThis(count);
}

QString PractiseMenu::waitingText(qsizetype count)
{
    return count > 0 ? QCoreApplication::translate("ExerciseWindow", "Mistakes waiting to be practised: %1.").arg(count)
                     : QCoreApplication::translate("ExerciseWindow", "No mistakes are waiting to be practised.");
}

} // namespace k04d
