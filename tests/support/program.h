#pragma once
#include "platform/messagebox.h"
#include "record/exercise.h"

#include <QList>
#include <QString>
#include <QWidget>

class QLineEdit;
class QPushButton;

namespace k04d::test {

// Records every message box, question and beep instead of showing them.
class MessageLog
{
public:
    MessageLog();
    ~MessageLog();

    QList<MessageRecord> messages;
    int beeps = 0;
    // What a question box is answered (Yes when true); recorded with the messages.
    bool answerYes = false;

    // Forgets what was recorded so far.
    void clear();
    const MessageRecord &last() const;
    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }
};

// Closes every window, deletes it and empties the shared values and the run log, as at program start.
void resetProgram();
// Closes and deletes every window; the run log keeps its runs.
void closeAllWindows();

// Opens the main menu as after the splash (which also loads the shared texts).
QWidget *openMainMenu();

// Opens an exercise window through the main menu's picture button, as a learner does.
QWidget *openExercise(Exercise exercise);

// The visible top-level window of that name, or nullptr.
QWidget *visibleWindow(const QString &name);
QStringList visibleWindowNames();

// A named control of a window; fails the test when it is missing.
template<class T>
T *control(QWidget *window, const QString &name)
{
    T *found = window ? window->findChild<T *>(name) : nullptr;
    if (!found)
        qFatal("No control %s in %s", qPrintable(name), window ? qPrintable(window->objectName()) : "(none)");
    return found;
}
QPushButton *button(QWidget *window, const QString &name);
QLineEdit *edit(QWidget *window, const QString &name);

// Clicks a button with the mouse, as a learner does.
void click(QWidget *widget);
// Types text into the focused control, key by key.
void type(QWidget *widget, const QString &text);
void pressEnter(QWidget *widget);

// Types English keys into a box as a learner does; \b is Backspace.
void typeWithBackspace(QWidget *box, const QString &keys);
// Clicks the right end of a box: the caret lands after the last letter.
void clickAtEnd(QWidget *box);

} // namespace k04d::test
