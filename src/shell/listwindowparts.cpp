/*
 * Small builders shared by list windows. listView sets up a read-only table that selects whole
 * rows, creating one when none is given. labelFor ties a caption to its control for both the
 * access key and the screen reader. listWindowButton makes a reachable button, and centreOnScreen
 * sizes and places a window before it is shown.
 */
#include "shell/listwindowparts.h"

#include "access/lineeditaccessible.h"
#include "access/spokentext.h"
#include "forms/buttonkeys.h"
#include "forms/reachablebutton.h"

#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableView>

namespace k04d {

QTableView *listView(const QString &name, QAbstractItemModel *model, QTableView *view)
{
    // A caller's own view is set up in place; otherwise a new QTableView is returned without a
    // parent, so the caller must place it.
    if (!view)
        view = new QTableView;
    view->setObjectName(name);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setAlternatingRowColors(true);
    view->setWordWrap(false);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Without this, Tab would move from cell to cell instead of leaving the list.
    view->setTabKeyNavigation(false);
    return view;
}

QLabel *labelFor(QWidget *buddy, const QString &name, const QString &caption)
{
    auto *label = new QLabel(caption);
    label->setObjectName(name);
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    label->setBuddy(buddy);
    buddy->setAccessibleName(spokenText(caption));
    return label;
}

// Built once the screen reader's interfaces are installed: greyed, it is still heard with its reason.
ReachableButton *listWindowButton(const QString &name, const QString &caption)
{
    installScreenReaderInterfaces();
    auto *push = new ReachableButton(caption);
    push->setObjectName(name);
    push->setAutoDefault(false);
    useButtonKeys(push);
    return push;
}

void centreOnScreen(QWidget *window, const QWidget *from)
{
    // If no screen can be found, the window keeps its size and place.
    const QScreen *screen = from ? from->screen() : window->screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    // Bounded by the free area less 40 by 60 pixels: a 1000x900 window on a 1280x800 free area
    // becomes 1000x740.
    const QSize size = window->size().boundedTo(free.size() - QSize(40, 60));
    window->resize(size);
    window->move(free.center() - QPoint(size.width() / 2, size.height() / 2));
}

} // namespace k04d
