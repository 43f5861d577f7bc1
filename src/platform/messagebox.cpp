#include "platform/messagebox.h"

#include "platform/messageguard.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace k04d {

namespace {
MessageRecorder &messageRecorder()
{
    static MessageRecorder recorder;
    return recorder;
}
BeepRecorder &beepRecorder()
{
    static BeepRecorder recorder;
    return recorder;
}
QuestionRecorder &questionRecorder()
{
    static QuestionRecorder recorder;
    return recorder;
}
QMessageBox::Icon toQt(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}
} // namespace

void showMessage(QWidget *parent, const QString &text, const QString &title, MessageIcon icon,
                 const QString &informative)
{
    // Recorded messages count as open while the recorder runs, so that tests
    // can fire timers "under" a box.
    const OpenMessageGuard guard(parent);
    if (messageRecorder()) {
        messageRecorder()({text, title, icon, false, informative});
        return;
    }
    // Line breaks are written CR LF; a message box wants LF alone.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(toQt(icon), title, shown, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    // Its title is heard without the blanks that pad it in the title bar.
    box.setAccessibleName(title.simplified());
    // A label of its own below the text: a screen reader reads it with the
    // alert's other labels, so no description repeats it.
    if (!informative.isEmpty())
        box.setInformativeText(informative);
    // Wide enough for its whole title, as the title names the exercise.
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout())) {
        const int titleWidth = QFontMetrics(QApplication::font("QWorkspaceTitleBar")).horizontalAdvance(title) + 120;
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0,
                      1, grid->columnCount());
    }
    box.setWindowModality(Qt::ApplicationModal);
    if (parent && parent->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.exec();
}

bool askYesNo(QWidget *parent, const QString &text, const QString &title)
{
    const OpenMessageGuard guard(parent);
    if (questionRecorder())
        return questionRecorder()({text, title, MessageIcon::Exclamation, true, QString()});
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("questionBox"));
    box.setAccessibleName(title.simplified());
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    box.setWindowModality(Qt::ApplicationModal);
    if (parent && parent->window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    return box.exec() == QMessageBox::Yes;
}

void beep()
{
    if (beepRecorder()) {
        beepRecorder()();
        return;
    }
    QApplication::beep();
}

void setMessageRecorder(MessageRecorder recorder)
{
    messageRecorder() = std::move(recorder);
}

void setBeepRecorder(BeepRecorder recorder)
{
    beepRecorder() = std::move(recorder);
}

void setQuestionRecorder(QuestionRecorder recorder)
{
    questionRecorder() = std::move(recorder);
}

} // namespace k04d
