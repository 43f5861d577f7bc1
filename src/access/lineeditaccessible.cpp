// The text boxes as a screen reader sees them. Qt's own interface for a line
// edit reports an empty text-attribute run at every offset, and a screen
// reader that splits the text by those runs then drops the last letter
// ("templo" for "templom"). This one reports one run over the whole text,
// with the text's language when the box holds Hungarian, and names a box
// without the blanks that pad its name or its label on screen.
#include "access/lineeditaccessible.h"

#include "access/buttonaccessible.h"
#include "access/documentaccessible.h"
#include "access/menuitemaccessible.h"
#include "access/spokentext.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

namespace k04d {

namespace {

class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit LineEditAccessible(QLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            QString name = edit()->accessibleName();
            if (name.isEmpty())
                name = buddyText();
            return spokenText(name);
        }
        case QAccessible::Value:
            return shownText();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // A box with a name of its own is not named by the label beside it: a
    // screen reader would read that label instead of the name.
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (!edit()->accessibleName().isEmpty())
            found.removeIf([](const auto &relation) { return relation.second & QAccessible::Label; });
        return found;
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t != QAccessible::Value || edit()->isReadOnly() || !edit()->isEnabled())
            return;
        edit()->setText(text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.selectableText = true;
        if (edit()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        if (edit()->echoMode() != QLineEdit::Normal)
            s.passwordEdit = true;
        return s;
    }

    // Text interface.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex != 0)
            return;
        const int start = clamp(startOffset);
        edit()->setSelection(start, clamp(endOffset) - start);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(clamp(position)); }
    QString text(int startOffset, int endOffset) const override
    {
        const int start = clamp(startOffset);
        const int end = clamp(endOffset);
        return end > start ? shownText().mid(start, end - start) : QString();
    }
    int characterCount() const override { return static_cast<int>(shownText().size()); }

    QRect characterRect(int offset) const override
    {
        // Where the caret would stand before and after the character.
        const QString shown = shownText();
        const int at = clamp(offset);
        const QFontMetrics metrics = edit()->fontMetrics();
        const QRect inside = edit()->contentsRect();
        const int textWidth = metrics.horizontalAdvance(shown);
        int left = inside.left() + 2;
        if (edit()->alignment() & Qt::AlignRight)
            left = inside.right() - 2 - textWidth;
        else if (edit()->alignment() & Qt::AlignHCenter)
            left = inside.left() + (inside.width() - textWidth) / 2;
        const int x = left + metrics.horizontalAdvance(shown.left(at));
        const int width = at < shown.size() ? metrics.horizontalAdvance(shown.at(at)) : 1;
        const QRect local(x, inside.top() + (inside.height() - metrics.height()) / 2, width, metrics.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QPoint local = edit()->mapFromGlobal(point);
        if (!edit()->rect().contains(local))
            return -1;
        return edit()->cursorPositionAt(local);
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        edit()->setCursorPosition(clamp(endIndex));
        edit()->setCursorPosition(clamp(startIndex));
    }

    // One run over the whole text, so a reader that splits by runs keeps every letter.
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        const int length = characterCount();
        if (offset < 0 || offset > length) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        *startOffset = 0;
        *endOffset = length;
        if (isMarkedHungarian(edit()))
            return QStringLiteral("language:hu;");
        return QString();
    }

    // Editable text interface: what a screen reader may change, the learner could type.
    void deleteText(int startOffset, int endOffset) override
    {
        if (!editable())
            return;
        setSelection(0, startOffset, endOffset);
        edit()->del();
    }
    void insertText(int offset, const QString &text) override
    {
        if (!editable())
            return;
        edit()->setCursorPosition(clamp(offset));
        edit()->insert(text);
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (!editable())
            return;
        setSelection(0, startOffset, endOffset);
        edit()->insert(text);
    }

private:
    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }
    bool editable() const { return edit()->isEnabled() && !edit()->isReadOnly(); }

    int clamp(int offset) const { return qBound(0, offset, characterCount()); }

    QString shownText() const
    {
        if (edit()->echoMode() == QLineEdit::Normal)
            return edit()->text();
        return edit()->displayText();
    }

    QString buddyText() const
    {
        const QList<QLabel *> labels = edit()->window()->findChildren<QLabel *>();
        for (const QLabel *label : labels)
            if (label->buddy() == edit())
                return label->text();
        return QString();
    }
};

// A label says its text without the blanks that place it on screen.
class LabelAccessible : public QAccessibleWidget
{
public:
    explicit LabelAccessible(QLabel *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QLabel *shown = static_cast<QLabel *>(widget());
            return spokenText(shown->accessibleName().isEmpty() ? shown->text() : shown->accessibleName());
        }
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        auto found = QAccessibleWidget::relations(match);
        if (match & QAccessible::Labelled)
            if (QWidget *buddy = static_cast<QLabel *>(widget())->buddy())
                if (QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(buddy))
                    found.append({iface, QAccessible::Labelled});
        return found;
    }
};

QAccessibleInterface *screenReaderInterface(const QString &className, QObject *object)
{
    if (className == QLatin1String("QLineEdit"))
        if (auto *edit = qobject_cast<QLineEdit *>(object))
            return new LineEditAccessible(edit);
    // Only plain text labels: a label that shows a picture keeps Qt's own interface.
    if (className == QLatin1String("QLabel"))
        if (auto *label = qobject_cast<QLabel *>(object); label && label->pixmap().isNull())
            return new LabelAccessible(label);
    return nullptr;
}

} // namespace

void installScreenReaderInterfaces()
{
    static const bool installed = [] {
        installMenuItemInterfaces();
        installDocumentInterfaces();
        installButtonInterfaces();
        QAccessible::installFactory(screenReaderInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace k04d
