// The handbook's pages as a screen reader sees them. Qt gives a text browser
// the role of a label, and a screen reader reads a label as one block: it
// says "label" after the page's name and never the line the caret stands on.
// As a read-only document with its text and caret, the page is read as a
// page: its name, then the line at the caret (the page's heading when it
// opens), and the arrow keys read on line by line.
#include "access/documentaccessible.h"

#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace k04d {

namespace {

// Characters of a document that stand for a break between blocks: the
// paragraph and line separators, and the marks where a frame (a table, a
// cell) begins or ends. A screen reader hears each as a new line.
bool isBreak(QChar c)
{
    return c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == QChar(0xfdd0) || c == QChar(0xfdd1);
}

class DocumentAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit DocumentAccessible(QTextBrowser *browser)
        : QAccessibleWidget(browser, QAccessible::Document)
    {
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    // Text interface.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = browser()->textCursor();
        if (selectionIndex != 0 || !cursor.hasSelection())
            return;
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
    int selectionCount() const override { return browser()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = browser()->textCursor();
        cursor.clearSelection();
        browser()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = browser()->textCursor();
        cursor.setPosition(clamp(startOffset));
        cursor.setPosition(clamp(endOffset), QTextCursor::KeepAnchor);
        browser()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return browser()->textCursor().position(); }
    void setCursorPosition(int position) override
    {
        QTextCursor cursor = browser()->textCursor();
        cursor.setPosition(clamp(position));
        browser()->setTextCursor(cursor);
    }

    QString text(int startOffset, int endOffset) const override
    {
        const int start = clamp(startOffset);
        const int end = clamp(endOffset);
        if (end <= start)
            return QString();
        // The characters as they stand, one for each position: a cursor's
        // selection across a table would take whole cells instead.
        QString text = document()->toRawText().mid(start, end - start);
        for (QChar &c : text)
            if (isBreak(c))
                c = u'\n';
        return text;
    }
    int characterCount() const override
    {
        QTextCursor cursor(document());
        cursor.movePosition(QTextCursor::End);
        return cursor.position();
    }

    QRect characterRect(int offset) const override
    {
        QTextCursor cursor(document());
        cursor.setPosition(clamp(offset));
        QRect rect = browser()->cursorRect(cursor);
        if (cursor.movePosition(QTextCursor::NextCharacter)) {
            const QRect next = browser()->cursorRect(cursor);
            if (next.top() == rect.top() && next.left() > rect.left())
                rect.setRight(next.left() - 1);
        }
        return QRect(browser()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = browser()->viewport()->mapFromGlobal(point);
        if (!browser()->viewport()->rect().contains(local))
            return -1;
        return browser()->cursorForPosition(local).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        QTextCursor cursor(document());
        cursor.setPosition(clamp(startIndex));
        QRect wanted = browser()->cursorRect(cursor);
        cursor.setPosition(clamp(endIndex));
        wanted = wanted.united(browser()->cursorRect(cursor));
        QScrollBar *bar = browser()->verticalScrollBar();
        const int height = browser()->viewport()->height();
        if (wanted.top() < 0)
            bar->setValue(bar->value() + wanted.top());
        else if (wanted.bottom() > height)
            bar->setValue(bar->value() + qMin(wanted.top(), wanted.bottom() - height));
    }

    // The run of one stretch of text in one format, or the break after a
    // block: never empty, so a screen reader that reads by runs keeps every letter.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        const int count = characterCount();
        *startOffset = *endOffset = -1;
        if (offset < 0 || offset > count)
            return QString();
        *startOffset = *endOffset = offset;
        if (offset == count)
            return QString();
        const QTextBlock block = document()->findBlock(offset);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.contains(offset)) {
                *startOffset = fragment.position();
                *endOffset = fragment.position() + fragment.length();
                return QString();
            }
        }
        *endOffset = offset + 1;
        return QString();
    }

    // Lines as they stand on screen, where a long paragraph wraps: the arrow
    // keys move by them, and a screen reader reads the line it arrives on.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override
    {
        if (boundaryType != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
        return lineAt(clamp(offset), startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                             int *endOffset) const override
    {
        if (boundaryType != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
        int start = 0;
        int end = 0;
        lineAt(clamp(offset), &start, &end);
        if (start == 0) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        return lineAt(start - 1, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                            int *endOffset) const override
    {
        if (boundaryType != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
        int start = 0;
        int end = 0;
        lineAt(clamp(offset), &start, &end);
        if (end >= characterCount()) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        return lineAt(end, startOffset, endOffset);
    }

private:
    QTextBrowser *browser() const { return static_cast<QTextBrowser *>(widget()); }
    QTextDocument *document() const { return browser()->document(); }
    int clamp(int offset) const { return qBound(0, offset, characterCount()); }

    // The line on screen that holds `offset`, with the break that ends it.
    QString lineAt(int offset, int *startOffset, int *endOffset) const
    {
        const QTextBlock block = document()->findBlock(offset);
        // The mark where a table begins or ends stands between blocks, a line of its own.
        if (!block.isValid() || offset < block.position() || offset >= block.position() + block.length()) {
            *startOffset = offset;
            *endOffset = qMin(offset + 1, characterCount());
            return text(*startOffset, *endOffset);
        }
        int start = block.position();
        int end = block.position() + block.length(); // after the break
        if (const QTextLayout *layout = block.layout(); layout && layout->lineCount() > 0) {
            const QTextLine line = layout->lineForTextPosition(offset - block.position());
            if (line.isValid()) {
                start = block.position() + line.textStart();
                if (line.lineNumber() < layout->lineCount() - 1)
                    end = start + line.textLength();
            }
        }
        end = qMin(end, characterCount());
        *startOffset = start;
        *endOffset = end;
        return text(start, end);
    }
};

QAccessibleInterface *documentInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("QTextBrowser"))
        if (auto *browser = qobject_cast<QTextBrowser *>(object))
            return new DocumentAccessible(browser);
    return nullptr;
}

} // namespace

void installDocumentInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(documentInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace k04d
