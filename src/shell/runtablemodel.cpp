/*
 * Holds the two table models of the Results window. RunTableModel keeps only a row count and maps
 * each row onto the run log in reverse, so the newest run is row 0. It follows the log's added,
 * cleared and reloaded signals by inserting one row at the top or resetting. MissedItemModel
 * copies a run's missed items and their rules whenever a run is set.
 */
#include "shell/runtablemodel.h"

#include "history/runlog.h"
#include "record/runtexts.h"

#include <QCoreApplication>

namespace k04d {

// m_rows is kept apart from the log's size, so the count views see changes only inside begin/end
// calls.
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
    // Row to log index, newest first: with 5 runs, row 0 is index 4 and row 4 is index 0.
    return m_log.runs().at(m_rows - 1 - row);
}

QVariant RunTableModel::data(const QModelIndex &index, int role) const
{
    // Rows past the count the views were told of give nothing.
    if (!index.isValid() || index.row() >= m_rows)
        return {};
    const auto column = static_cast<RunColumn>(index.column());
    if (role == Qt::DisplayRole)
        return runCell(run(index.row()), column);
    if (role == Qt::AccessibleTextRole)
        return runCellHeard(run(index.row()), column);
    // The Items column and every column after it are right-aligned.
    if (role == Qt::TextAlignmentRole && index.column() >= static_cast<int>(RunColumn::Items))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant RunTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Vertical headers number the rows from 1.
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
    // The count is read again between begin and end, so views rebuild from the new size.
    beginResetModel();
    m_rows = int(m_log.runs().size());
    endResetModel();
}

namespace {
// The enum order is the column order; the static_assert keeps the header's kRuleColumn in step
// with it.
enum MissedColumn { Question, Answer, Typed, Solution, Rule, MissedColumnCount };
static_assert(Rule == MissedItemModel::kRuleColumn);
} // namespace

void MissedItemModel::setRun(const RunRecord *run)
{
    beginResetModel();
    // A null run empties both lists; otherwise m_rules holds one rule per missed item, in row
    // order.
    m_items = run ? run->missed : QList<MissedItem>();
    m_rules = run ? missedItemRules(*run) : QStringList();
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
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    // The spoken text is answered for every column, before the display switch below.
    if (role == Qt::AccessibleTextRole)
        return cellHeard(index.row(), index.column());
    // A rule too long for its cell is there whole under the mouse.
    if (role == Qt::ToolTipRole && index.column() == Rule)
        return m_rules.at(index.row());
    if (role != Qt::DisplayRole)
        return {};
    const MissedItem &item = m_items.at(index.row());
    switch (index.column()) {
    case Question: return item.question;
    case Answer: return item.answer;
    case Typed: return typedAnswers(item);
    case Solution:
        // The Solution cell reads "shown" only when the solution was shown, and is empty
        // otherwise.
        return item.solutionShown ? QCoreApplication::translate("ResultsWindow", "shown") : QString();
    case Rule: return m_rules.at(index.row());
    default: return {};
    }
}

// A row read whole names what each answer is; an item answered only by
// Solution says that nothing was typed, where the empty cell says nothing.
QString MissedItemModel::cellHeard(int row, int column) const
{
    const MissedItem &item = m_items.at(row);
    const auto heard = [](const char *text) { return QCoreApplication::translate("ResultsWindow", text); };
    switch (column) {
    case Question: return heard(QT_TRANSLATE_NOOP("ResultsWindow", "question %1")).arg(item.question);
    case Answer: return heard(QT_TRANSLATE_NOOP("ResultsWindow", "right answer %1")).arg(item.answer);
    case Typed:
        // With no wrong answers kept, the spoken text says that nothing was typed.
        return item.wrongAnswers.isEmpty() ? heard(QT_TRANSLATE_NOOP("ResultsWindow", "nothing typed"))
                                           : heard(QT_TRANSLATE_NOOP("ResultsWindow", "typed %1")).arg(typedAnswers(item));
    case Solution: return item.solutionShown ? heard(QT_TRANSLATE_NOOP("ResultsWindow", "Solution shown")) : QString();
    // An empty rule is heard as nothing rather than as "rule:" alone.
    case Rule: return m_rules.at(row).isEmpty() ? QString() : heard(QT_TRANSLATE_NOOP("ResultsWindow", "rule: %1")).arg(m_rules.at(row));
    default: return QString();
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
        QT_TRANSLATE_NOOP("ResultsWindow", "Rule"),
    };
    // A section outside the five columns gets an empty QVariant.
    return section >= 0 && section < MissedColumnCount ? QCoreApplication::translate("ResultsWindow", titles[section])
                                                       : QVariant();
}

} // namespace k04d
