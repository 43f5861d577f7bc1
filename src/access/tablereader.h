#pragma once
#include <QObject>

class QAbstractItemView;
class QWidget;

namespace k04d {

class Announcer;

// A table of whole rows as a screen reader should hear it, row by row. Qt
// tells a screen reader of a cell only when the current cell changes: coming
// into a table says only "table", and a key that moves nothing (Down on the
// last row, any key in an empty table) says nothing at all. Here coming in
// says the current row, the first row made current when none is; Home and
// End go to the first and last row, as in a list; a key that cannot move
// says "first row", "last row" or "no rows". Each cell names its column
// itself (the model's Qt::AccessibleTextRole), so that a row read whole
// says what each of its numbers is.
class TableReader : public QObject
{
    Q_OBJECT
public:
    TableReader(QAbstractItemView *view, Announcer *announcer);

    // Has the screen reader read the current row, where the table has the focus.
    void readCurrentRow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void focusChanged(QWidget *old, QWidget *now);
    bool keyPressed(int key);
    void moveToRow(int row);
    // The cells of the current row as a screen reader says them, ", " between.
    QString currentRowText() const;

    enum class Entering { No, ByKey };

    QAbstractItemView *m_view;
    Announcer *m_announcer;
    Entering m_entering = Entering::No;
};

} // namespace k04d
