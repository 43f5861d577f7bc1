/*
 * Serves a read-only flat table of cells worked out in advance. setRows replaces every row at once
 * inside a model reset. data gives each cell's shown text and spoken text, and right alignment for
 * the column numbers given at construction.
 */
#include "shell/celltablemodel.h"

namespace k04d {

CellTableModel::CellTableModel(const QStringList &titles, QList<int> rightAligned, QObject *parent)
    : QAbstractTableModel(parent)
    , m_titles(titles)
    , m_rightAligned(std::move(rightAligned))
{
}

void CellTableModel::setRows(QList<QList<Cell>> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int CellTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int CellTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_titles.size());
}

QVariant CellTableModel::data(const QModelIndex &index, int role) const
{
    // A row with fewer cells than there are titles shows its last columns empty.
    if (!index.isValid() || index.row() >= m_rows.size() || index.column() >= m_rows[index.row()].size())
        return {};
    const Cell &cell = m_rows[index.row()][index.column()];
    switch (role) {
    case Qt::DisplayRole: return cell.shown;
    // An empty heard text falls back to the shown one.
    case Qt::AccessibleTextRole: return cell.heard.isEmpty() ? cell.shown : cell.heard;
    case Qt::TextAlignmentRole:
        if (m_rightAligned.contains(index.column()))
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    default: return {};
    }
}

QVariant CellTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return m_titles.value(section);
}

} // namespace k04d
