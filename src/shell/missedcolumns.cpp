/*
 * Attaches to a table and fits its columns whenever its viewport is resized, through an event
 * filter rather than a subclass. The view is its parent, so it lives as long as the view. Callers
 * still call fit after the rows change.
 */
#include "shell/missedcolumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableView>

namespace k04d {

namespace {
// Of the list's width, what the rule keeps at least, in fifths.
constexpr int kRuleFifths = 2;
} // namespace

MissedColumns::MissedColumns(QTableView *view)
    : QObject(view)
    , m_view(view)
{
    view->setWordWrap(true);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view->horizontalHeader()->setStretchLastSection(true);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The viewport is watched rather than the view, since its width is the one the fitting
    // divides.
    view->viewport()->installEventFilter(this);
}

void MissedColumns::fit()
{
    QHeaderView *header = m_view->horizontalHeader();
    const int last = header->count() - 1;
    // With fewer than two columns there is no rule column to keep room for.
    if (last < 1)
        return;
    int before = 0;
    for (int column = 0; column < last; ++column) {
        m_view->resizeColumnToContents(column);
        before += header->sectionSize(column);
    }
    const int room = m_view->viewport()->width() * (5 - kRuleFifths) / 5;
    // With a 500-pixel viewport the room is 300; columns of 200 and 200 total 400, so each shrinks
    // to 150, and the last column takes what is left.
    if (before > room && before > 0)
        for (int column = 0; column < last; ++column)
            header->resizeSection(column, qMax(header->minimumSectionSize(),
                                               int(qint64(header->sectionSize(column)) * room / before)));
    m_view->resizeRowsToContents();
}

bool MissedColumns::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::Resize)
        fit();
    return QObject::eventFilter(watched, event);
}

} // namespace k04d
