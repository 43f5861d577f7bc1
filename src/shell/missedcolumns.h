#pragma once
#include <QObject>

class QTableView;

namespace k04d {

// The columns of the missed items' list: those before the rule as wide as
// their contents, narrowed (and wrapped) where they would leave the rule less
// than two fifths of the list; the rule, last, takes the room left and wraps,
// each row as high as its lines. Fitted again whenever the list changes width.
class MissedColumns : public QObject
{
    Q_OBJECT
public:
    explicit MissedColumns(QTableView *view);

    // After the list shows other items.
    void fit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTableView *m_view;
};

} // namespace k04d
