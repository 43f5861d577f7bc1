#include "frame/readaloudmenu.h"

#include "platform/speech.h"
#include "shell/readaloud.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace k04d {

ReadAloudMenu::ReadAloudMenu(QMenu *options, QObject *parent)
    : QObject(parent)
    // Translated with the rest of the exercise window, so that a translator
    // sees all of its access keys in one place.
    , m_readAloud(options->addAction(QCoreApplication::translate("ExerciseWindow", "&Read aloud")))
    , m_sayAgain(options->addAction(QCoreApplication::translate("ExerciseWindow", "&Say again")))
{
    m_readAloud->setObjectName(QStringLiteral("mnuReadAloud"));
    m_readAloud->setCheckable(true);
    m_sayAgain->setObjectName(QStringLiteral("mnuSayAgain"));
    // Ctrl+R: no Tab stop, and no access key of any window uses Ctrl.
    m_sayAgain->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    // Only the reason of a disabled item is shown; the other items have no tooltip.
    options->setToolTipsVisible(true);

    connect(m_readAloud, &QAction::toggled, this, &ReadAloudMenu::toggle);
    connect(m_sayAgain, &QAction::triggered, this, &ReadAloudMenu::sayAgain);
    connect(&speech(), &Speech::stateChanged, this, &ReadAloudMenu::update);
    if (readAloudOn())
        speech().prepare();
    update();
}

void ReadAloudMenu::toggle(bool on)
{
    if (on == readAloudOn())
        return;
    chooseReadAloud(on);
    if (on)
        speech().prepare();
    else
        speech().stop();
    update();
}

void ReadAloudMenu::say(const QString &hungarian)
{
    if (!readAloudOn() || hungarian.isEmpty() || speech().state() == Speech::State::Unavailable)
        return;
    m_last = hungarian;
    speech().say(hungarian);
}

void ReadAloudMenu::sayAgain()
{
    if (readAloudOn() && !m_last.isEmpty())
        speech().say(m_last);
}

void ReadAloudMenu::update()
{
    const bool available = speech().state() != Speech::State::Unavailable;
    if (!available)
        setReadAloudOn(false);
    const QString reason = available ? QString() : speech().reason();
    {
        const QSignalBlocker quiet(m_readAloud);
        m_readAloud->setChecked(readAloudOn());
    }
    m_readAloud->setEnabled(available);
    m_readAloud->setToolTip(reason);
    m_sayAgain->setEnabled(available && readAloudOn());
    m_sayAgain->setToolTip(reason);
}

} // namespace k04d
