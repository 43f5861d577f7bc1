#include "access/tablereader.h"

#include "access/announcer.h"
#include "access/spokentext.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

namespace k04d {

namespace {

QString heard(const char *text)
{
    return QCoreApplication::translate("ScreenReader", text);
}

} // namespace

TableReader::TableReader(QAbstractItemView *view, Announcer *announcer)
    : QObject(view)
    , m_view(view)
    , m_announcer(announcer)
{
    view->installEventFilter(this);
    // Told once the focus has arrived, after the focus-in event has made a row current.
    connect(qApp, &QApplication::focusChanged, this, &TableReader::focusChanged);
}

void TableReader::focusChanged(QWidget *old, QWidget *now)
{
    if (now != m_view || !m_view->hasFocus() || m_entering != Entering::ByKey)
        return;
    m_entering = Entering::No;
    const auto *otherTable = qobject_cast<QAbstractItemView *>(old);
    if (otherTable && otherTable->currentIndex().isValid()
        && otherTable->currentIndex().row() == m_view->currentIndex().row()) {
        // Orca reads a row whole only when its number differs from that of
        // the last cell it read, in whatever table: coming from a row of the
        // same number in the other table, it reads one cell. Said here whole,
        // with the table's name, which this cuts short.
        QTimer::singleShot(0, this, [this] {
            if (const QString row = currentRowText(); !row.isEmpty())
                m_announcer->say(spokenText(m_view->accessibleName()) + QLatin1Char(' ') + row);
        });
        return;
    }
    // After Qt has told of the table itself, which it does once the focus
    // has arrived: the row is read with the table's name.
    QTimer::singleShot(0, this, &TableReader::readCurrentRow);
}

QString TableReader::currentRowText() const
{
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return QString();
    QStringList cells;
    for (int column = 0; column < m_view->model()->columnCount(m_view->rootIndex()); ++column) {
        const QModelIndex cell = m_view->model()->index(current.row(), column, m_view->rootIndex());
        QString text = cell.data(Qt::AccessibleTextRole).toString();
        if (text.isEmpty())
            text = cell.data(Qt::DisplayRole).toString();
        if (!text.isEmpty())
            cells << text;
    }
    return cells.join(QStringLiteral(", "));
}

void TableReader::readCurrentRow()
{
    const QModelIndex current = m_view->currentIndex();
    if (!m_view->hasFocus() || !current.isValid())
        return;
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(m_view);
    QAccessibleTableInterface *cells = table ? table->tableInterface() : nullptr;
    QAccessibleInterface *cell = cells ? cells->cellAt(current.row(), current.column()) : nullptr;
    if (!cell)
        return;
    // What Qt sends when the current cell changes.
    QAccessibleEvent event(m_view, QAccessible::Focus);
    event.setChild(table->indexOfChild(cell));
    QAccessible::updateAccessibility(&event);
}

bool TableReader::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_view)
        return false;
    if (event->type() == QEvent::FocusIn) {
        // A click chooses its own row, and Qt says that one.
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
            return false;
        m_entering = Entering::ByKey;
        if (!m_view->currentIndex().isValid() && m_view->model()->rowCount(m_view->rootIndex()) > 0)
            moveToRow(0);
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->modifiers() & ~Qt::KeypadModifier)
            return false; // Shift and Ctrl choose rows; Qt does that
        return keyPressed(key->key());
    }
    return false;
}

bool TableReader::keyPressed(int key)
{
    const bool back = key == Qt::Key_Up || key == Qt::Key_PageUp || key == Qt::Key_Home;
    const bool on = key == Qt::Key_Down || key == Qt::Key_PageDown || key == Qt::Key_End;
    if (!back && !on)
        return false;
    const int rows = m_view->model()->rowCount(m_view->rootIndex());
    if (rows == 0) {
        m_announcer->say(heard(QT_TRANSLATE_NOOP("ScreenReader", "No rows.")));
        return true;
    }
    const QModelIndex current = m_view->currentIndex();
    if (!current.isValid())
        return false;
    const int last = rows - 1;
    if (back && current.row() == 0) {
        m_announcer->say(heard(QT_TRANSLATE_NOOP("ScreenReader", "First row.")));
        return true;
    }
    if (on && current.row() == last) {
        m_announcer->say(heard(QT_TRANSLATE_NOOP("ScreenReader", "Last row.")));
        return true;
    }
    if (key == Qt::Key_Home || key == Qt::Key_End) {
        moveToRow(key == Qt::Key_Home ? 0 : last);
        return true;
    }
    return false;
}

void TableReader::moveToRow(int row)
{
    const int column = qMax(m_view->currentIndex().column(), 0);
    m_view->setCurrentIndex(m_view->model()->index(row, column, m_view->rootIndex()));
}

} // namespace k04d
