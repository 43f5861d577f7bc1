#pragma once
#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

namespace k04d {

// A cell as it is shown, and as a screen reader says it: naming its column
// where the value alone would not say what it is ("learners 12").
struct Cell {
    QString shown;
    QString heard;
};

// A table of texts worked out beforehand: the class view's lists, which
// change only when another folder is read.
class CellTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    CellTableModel(const QStringList &titles, QList<int> rightAligned, QObject *parent = nullptr);

    void setRows(QList<QList<Cell>> rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList m_titles;
    QList<int> m_rightAligned;
    QList<QList<Cell>> m_rows;
};

} // namespace k04d
