/*
 * Attaches two behaviours to a line edit, each as an event filter whose QObject parent is the box,
 * so it lives and is deleted with the box. Key translation puts the table's letter in place of a
 * typed character and reports it to an optional callback. The other filter moves the caret to the
 * end on focus. The two public functions only create these filters.
 */
#include "shell/boxbehaviour.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace k04d {

namespace {

class KeyTranslator : public QObject
{
public:
    KeyTranslator(QLineEdit *box, KeyTable table, std::function<void(const QString &)> translated)
        : QObject(box), m_table(table), m_translated(std::move(translated))
    {
        box->installEventFilter(this);
    }

    // Only single-character presses with no Ctrl, Alt or Meta in an editable box are candidates;
    // anything else, and any character translateWith leaves as typed, passes on to the box
    // untouched.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        auto *box = static_cast<QLineEdit *>(watched);
        if (box->isReadOnly() || key->text().size() != 1
            || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        char16_t code = key->text().at(0).unicode();
        const char16_t typed = code;
        translateWith(m_table, code);
        if (code == typed)
            return false;
        const QString letter(QChar{code});
        box->insert(letter);
        if (m_translated)
            m_translated(letter);
        // Returning true swallows the original key press, so only the translated letter reaches
        // the box.
        return true;
    }

private:
    KeyTable m_table;
    std::function<void(const QString &)> m_translated;
};

class CaretToEnd : public QObject
{
public:
    explicit CaretToEnd(QLineEdit *box)
        : QObject(box)
    {
        box->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        auto *box = static_cast<QLineEdit *>(watched);
        // Let the box do its own focus handling first (Tab selects all), then
        // place the caret.
        box->removeEventFilter(this);
        // The filter is taken off around sendEvent so that delivering the event does not come back
        // into this method; putting it back keeps it working for the next focus.
        QCoreApplication::sendEvent(box, event);
        box->installEventFilter(this);
        box->deselect();
        box->setCursorPosition(static_cast<int>(box->text().size()));
        // True keeps the box from handling the same FocusIn a second time.
        return true;
    }
};

} // namespace

void translateKeysIn(QLineEdit *box, KeyTable table, std::function<void(const QString &)> translated)
{
    new KeyTranslator(box, table, std::move(translated));
}

void caretToEndOnFocus(QLineEdit *box)
{
    new CaretToEnd(box);
}

} // namespace k04d
