#include "frame/explainmenu.h"

#include "shell/explainmistakes.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace k04d {

ExplainMenu::ExplainMenu(QMenu *options, QObject *parent)
    : QObject(parent)
    // In the exercise window's context, beside its other access keys.
    , m_item(options->addAction(QCoreApplication::translate("ExerciseWindow", "E&xplain mistakes")))
{
    m_item->setObjectName(QStringLiteral("mnuExplain"));
    m_item->setCheckable(true);
    m_item->setChecked(explainMistakesOn());
    connect(m_item, &QAction::toggled, this, [](bool on) { chooseExplainMistakes(on); });
    // Another window may have changed the switch since this one was built.
    connect(options, &QMenu::aboutToShow, m_item, [this] {
        const QSignalBlocker quiet(m_item);
        m_item->setChecked(explainMistakesOn());
    });
}

} // namespace k04d
