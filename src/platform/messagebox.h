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
};

// Every message box and beep of the program goes through these two functions.
// The program always shows a real modal QMessageBox with one OK button.
void showMessage(QWidget *parent, const QString &text, const QString &title, MessageIcon icon);
void beep();

// Tests may record messages and beeps instead of showing and sounding them.
using MessageRecorder = std::function<void(const MessageRecord &)>;
using BeepRecorder = std::function<void()>;
void setMessageRecorder(MessageRecorder recorder);
void setBeepRecorder(BeepRecorder recorder);

} // namespace k04d
