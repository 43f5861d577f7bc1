/*
 * Imitates a screen reader inside the test process. startScreenReader switches on the platform's
 * accessibility. While a ScreenReaderListener exists, Qt's accessibility events reach it through a
 * static handler and are turned into spoken text in heard. The listener remembers the object and
 * child last focused and the table row last read, so a repeated focus is dropped and a move within
 * a row reads only the cell. namesAndDescriptions instead takes a snapshot of a window's named
 * controls, without any events.
 */
#include "support/screenreader.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace k04d::test {

namespace {
// The listener the static handler forwards to. It is set by a listener's constructor and cleared
// by its destructor, so only the listener made last hears anything.
ScreenReaderListener *s_current = nullptr;
} // namespace

QString namesAndDescriptions(QWidget *window)
{
    QStringList texts;
    // findChildren walks all descendants. Only named ones are listed, so each output line can be
    // matched by its objectName.
    for (QWidget *c : window->findChildren<QWidget *>())
        if (!c->objectName().isEmpty())
            if (QAccessibleInterface *a = QAccessible::queryAccessibleInterface(c))
                texts << c->objectName() + QLatin1Char('=') + a->text(QAccessible::Name) + QLatin1Char('/')
                             + a->text(QAccessible::Description);
    // Sorting makes the text independent of the order of the children.
    texts.sort();
    return texts.join(QLatin1Char('\n'));
}

void startScreenReader()
{
    // The offscreen platform switches its accessibility on only when asked, through private API.
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    if (!platform)
        qFatal("The platform has no accessibility");
    platform->setActive(true);
    if (!QAccessible::isActive())
        qFatal("Qt's accessibility did not switch on");
}

ScreenReaderListener::ScreenReaderListener()
{
    s_current = this;
    // A focus event on the widget already focused at construction is treated as already heard.
    m_locus = QApplication::focusWidget(); // what the reader already knows
    // The handler in place before is kept so the destructor can restore it. Events are not passed
    // on to it in the meantime.
    m_previous = QAccessible::installUpdateHandler(&ScreenReaderListener::handle);
}

ScreenReaderListener::~ScreenReaderListener()
{
    QAccessible::installUpdateHandler(m_previous);
    s_current = nullptr;
}

QString ScreenReaderListener::take()
{
    const QString all = heard.join(QStringLiteral(" | "));
    heard.clear();
    notices.clear();
    return all;
}

void ScreenReaderListener::handle(QAccessibleEvent *event)
{
    if (s_current)
        s_current->receive(event);
}

void ScreenReaderListener::receive(QAccessibleEvent *event)
{
    QObject *object = event->object();
    QAccessibleInterface *iface = event->accessibleInterface();
    if (!object || !iface)
        return;
    switch (event->type()) {
    case QAccessible::Focus: {
        // A second focus on the same object and child says nothing.
        if (object == m_locus && event->child() == m_locusChild)
            break; // already where the reader is
        // This is taken before m_locus changes. It is true when the focus moves to another child
        // of the object already focused.
        const bool sameTable = object == m_locus;
        m_locus = object;
        m_locusChild = event->child();
        QAccessibleTableCellInterface *cell = iface->tableCellInterface();
        if (!cell) {
            // Leaving the table forgets the row, so coming back into it reads a whole row again.
            m_lastRow = -1;
            QAccessibleTextInterface *text = iface->textInterface();
            if (iface->role() == QAccessible::Document && text) {
                int start = 0;
                int end = 0;
                // For a document, the line under the caret is read instead of the description.
                const QString line = text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end);
                heard << (iface->text(QAccessible::Name) + QStringLiteral(": ") + line.trimmed());
                break;
            }
            heard << (iface->text(QAccessible::Name) + QStringLiteral(": ") + iface->text(QAccessible::Description));
            break;
        }
        const int row = cell->rowIndex();
        // For the same table and row, only the cell itself is read. For example, moving from row
        // 2, column 0 to row 2, column 1 says just that cell's name.
        if (sameTable && row == m_lastRow) {
            heard << iface->text(QAccessible::Name);
            break;
        }
        m_lastRow = row;
        QAccessibleTableInterface *table = cell->table()->tableInterface();
        QStringList cells;
        // Cells with empty names are skipped. Cells named a, empty and b are read as "a, b".
        for (int column = 0; column < table->columnCount(); ++column) {
            QAccessibleInterface *each = table->cellAt(row, column);
            if (const QString name = each ? each->text(QAccessible::Name) : QString(); !name.isEmpty())
                cells << name;
        }
        heard << cells.join(QStringLiteral(", "));
        break;
    }
    case QAccessible::ObjectShow:
        // Only notifications are read when shown; other shown objects stay silent.
        if (iface->role() == QAccessible::Notification) {
            heard << iface->text(QAccessible::Name);
            notices << iface->text(QAccessible::Name);
        }
        break;
    default:
        break;
    }
}

} // namespace k04d::test
