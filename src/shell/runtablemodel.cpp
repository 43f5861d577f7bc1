#include "shell/runtablemodel.h"

#include "record/runlog.h"
#include "record/runtexts.h"

#include <QCoreApplication>

namespace k04d {

RunTableModel::RunTableModel(const RunLog &log, QObject *parent)
    : QAbstractTableModel(parent)
    , m_log(log)
    , m_rows(int(log.runs().size()))
{
    connect(&log, &RunLog::added, this, &RunTableModel::runAdded);
    connect(&log, &RunLog::cleared, this, &RunTableModel::reset);
    connect(&log, &RunLog::reloaded, this, &RunTableModel::reset);
}

int RunTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int RunTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : kRunColumnCount;
}

const RunRecord &RunTableModel::run(int row) const
{
    return m_log.runs().at(m_rows - 1 - row);
}

QVariant RunTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    const auto column = static_cast<RunColumn>(index.column());
    if (role == Qt::DisplayRole)
        return runCell(run(index.row()), column);
    if (role == Qt::TextAlignmentRole && index.column() >= static_cast<int>(RunColumn::Items))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant RunTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    return runColumnTitle(static_cast<RunColumn>(section));
}

void RunTableModel::runAdded()
{
    // The newest run comes first; rows below keep their runs.
    if (m_log.runs().size() != m_rows + 1) {
        reset(); // the log dropped or took in more than this one run
        return;
    }
    beginInsertRows({}, 0, 0);
    ++m_rows;
    endInsertRows();
}

void RunTableModel::reset()
{
    beginResetModel();
    m_rows = int(m_log.runs().size());
    endResetModel();
}

namespace {
enum MissedColumn { Question, Answer, Typed, Solution, MissedColumnCount };
} // namespace

void MissedItemModel::setRun(const RunRecord *run)
{
    beginResetModel();
    m_items = run ? run->missed : QList<MissedItem>();
    endResetModel();
}

int MissedItemModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_items.size());
}

int MissedItemModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : MissedColumnCount;
}

QVariant MissedItemModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole || index.row() >= m_items.size())
        return {};
    const MissedItem &item = m_items.at(index.row());
    switch (index.column()) {
    case Question: return item.question;
    case Answer: return item.answer;
    case Typed: return typedAnswers(item);
    case Solution:
        return item.solutionShown ? QCoreApplication::translate("ResultsWindow", "shown") : QString();
    default: return {};
    }
}

QVariant MissedItemModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    static const char *const titles[] = {
        QT_TRANSLATE_NOOP("ResultsWindow", "Question"),
        QT_TRANSLATE_NOOP("ResultsWindow", "Right answer"),
        QT_TRANSLATE_NOOP("ResultsWindow", "What you typed"),
        QT_TRANSLATE_NOOP("ResultsWindow", "Solution"),
    };
    return section >= 0 && section < MissedColumnCount ? QCoreApplication::translate("ResultsWindow", titles[section])
                                                       : QVariant();
}

} // namespace k04d
