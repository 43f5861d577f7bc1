#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace k04d {

enum class MessageIcon { Information, Exclamation, Critical };

struct MessageRecord {
    QString text;
    QString title;
    MessageIcon icon;
    bool question = false; // asked with Yes and No
    QString informative;   // shown below the text in a smaller font; empty: none
};

// Every message box and beep of the program goes through these two functions.
// The program always shows a real modal QMessageBox with one OK button.
// `informative` goes below the text, an explanation that adds to it; a screen
// reader reads it with the box like the text.
void showMessage(QWidget *parent, const QString &text, const QString &title, MessageIcon icon,
                 const QString &informative = QString());
void beep();

// A question with Yes and No, No the default (Enter and Esc keep things as
// they are); true when the learner chose Yes.
bool askYesNo(QWidget *parent, const QString &text, const QString &title);

// Tests may record messages and beeps instead of showing and sounding them.
using MessageRecorder = std::function<void(const MessageRecord &)>;
using BeepRecorder = std::function<void()>;
void setMessageRecorder(MessageRecorder recorder);
void setBeepRecorder(BeepRecorder recorder);
// A recorded question gets the answer the recorder returns.
using QuestionRecorder = std::function<bool(const MessageRecord &)>;
void setQuestionRecorder(QuestionRecorder recorder);

} // namespace k04d
