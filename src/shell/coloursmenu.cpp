/*
 * Builds the Colours submenu as one exclusive group of four checkable actions, one per row of
 * kItems; each action chooses and keeps its colours when triggered. The check mark is set again
 * from coloursChoice() each time the menu is about to show, so a change made from another window's
 * menu or by the desktop shows up.
 */
#include "shell/coloursmenu.h"

#include "shell/colours.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

namespace k04d {

namespace {

struct ColoursItem {
    ColoursChoice choice;
    const char *name;
    const char *text;
};

// The rows' order is the menu's order; update() pairs action i with row i, so the menu must hold
// exactly these actions in this order.
constexpr ColoursItem kItems[] = {
    {ColoursChoice::FollowDesktop, "mnuColoursDesktop", QT_TRANSLATE_NOOP("Colours", "&Follow the desktop")},
    {ColoursChoice::Light, "mnuColoursLight", QT_TRANSLATE_NOOP("Colours", "&Light")},
    {ColoursChoice::Dark, "mnuColoursDark", QT_TRANSLATE_NOOP("Colours", "&Dark")},
    {ColoursChoice::HighContrast, "mnuColoursHighContrast", QT_TRANSLATE_NOOP("Colours", "&High contrast")},
};

} // namespace

ColoursMenu::ColoursMenu(QMenu *options, QObject *parent, const QString &title)
    : QObject(parent)
    , m_menu(options->addMenu(title))
{
    m_menu->setObjectName(QStringLiteral("mnuColours"));
    m_menu->menuAction()->setObjectName(QStringLiteral("mnuColours"));
    auto *group = new QActionGroup(m_menu);
    for (const ColoursItem &entry : kItems) {
        QAction *item = m_menu->addAction(QCoreApplication::translate("Colours", entry.text));
        item->setObjectName(QString::fromLatin1(entry.name));
        item->setCheckable(true);
        item->setActionGroup(group);
        const ColoursChoice choice = entry.choice;
        connect(item, &QAction::triggered, this, [choice] { chooseColours(choice); });
    }
    connect(m_menu, &QMenu::aboutToShow, this, &ColoursMenu::update);
    update();
}

void ColoursMenu::update()
{
    const QList<QAction *> items = m_menu->actions();
    for (qsizetype i = 0; i < items.size(); ++i)
        items[i]->setChecked(kItems[i].choice == coloursChoice());
}

} // namespace k04d
