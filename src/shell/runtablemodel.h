#pragma once
#include "record/runrecord.h"

#include <QAbstractTableModel>

namespace k04d {

class RunLog;

// The runs of the run log as the Results window lists them: one row per
// finished run, newest first. Follows the log as runs are added or forgotten.
class RunTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit RunTableModel(const RunLog &log, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The run of a row.
    const RunRecord &run(int row) const;

private:
    void runAdded();
    void reset();

    const RunLog &m_log;
    int m_rows = 0;
};

// The items a run missed: question, right answer, what was typed, Solution,
// and the rule that forms the right answer.
class MissedItemModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The column of the rule, the last one: its text wraps.
    static constexpr int kRuleColumn = 4;

    void setRun(const RunRecord *run);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QString cellHeard(int row, int column) const;

    QList<MissedItem> m_items;
    QStringList m_rules; // by row
};

} // namespace k04d
