/*
 * Does the same fitting as MissedColumns, but as a QTableView subclass. fit also sets the wrap and
 * resize modes, so it must run after setModel, and resizeEvent repeats it on every change of size.
 */
#include "shell/misseditemsview.h"

#include <QHeaderView>

namespace k04d {

namespace {
// Of the list's width, what the rule keeps at least, in fifths.
constexpr int kRuleFifths = 2;
} // namespace

void MissedItemsView::fit()
{
    setWordWrap(true);
    QHeaderView *header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    const int last = header->count() - 1;
    if (last < 1)
        return;
    int before = 0;
    for (int column = 0; column < last; ++column) {
        resizeColumnToContents(column);
        before += header->sectionSize(column);
    }
    const int room = viewport()->width() * (5 - kRuleFifths) / 5;
    // The product is taken in qint64 so that width times room cannot overflow before the division.
    if (before > room && before > 0)
        for (int column = 0; column < last; ++column)
            header->resizeSection(column, qMax(header->minimumSectionSize(),
                                               int(qint64(header->sectionSize(column)) * room / before)));
    resizeRowsToContents();
}

void MissedItemsView::resizeEvent(QResizeEvent *event)
{
    // The base class handles the resize first, then the columns are fitted to the new width.
    QTableView::resizeEvent(event);
    fit();
}

} // namespace k04d
