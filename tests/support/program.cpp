/*
 * Drives the program's windows from tests. `MessageLog` catches messages, beeps and questions
 * through recorder hooks for as long as it exists. `resetProgram` returns fonts, windows, shared
 * values, the run log, reading aloud and the clock to a starting point. `openExercise` reaches an
 * exercise window through the main menu's buttons. The small helpers send synthetic mouse and key
 * events through QTest.
 */
#include "support/program.h"

#include "history/runlog.h"
#include "platform/clock.h"
#include "shell/common.h"
#include "shell/fonts.h"
#include "shell/mainmenu.h"
#include "shell/readaloud.h"
#include "shell/windows.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace k04d::test {

MessageLog::MessageLog()
{
    // The hooks capture `this`, so the destructor removes them before the log goes.
    setMessageRecorder([this](const MessageRecord &record) { messages.append(record); });
    setBeepRecorder([this] { ++beeps; });
    setQuestionRecorder([this](const MessageRecord &record) {
        messages.append(record);
        // Questions are recorded like messages and answered with `answerYes`.
        return answerYes;
    });
}

MessageLog::~MessageLog()
{
    setMessageRecorder(nullptr);
    setBeepRecorder(nullptr);
    setQuestionRecorder(nullptr);
}

void MessageLog::clear()
{
    messages.clear();
    beeps = 0;
}

const MessageRecord &MessageLog::last() const
{
    // Aborts the whole test process when nothing was shown.
    if (messages.isEmpty())
        qFatal("No message was shown");
    return messages.last();
}

void closeAllWindows()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // Hidden first, so that `visibleWindow` no longer finds it.
        window->hide();
        window->deleteLater();
    }
    // Deletes the windows now instead of waiting for the next event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void resetProgram()
{
    installFontSubstitutions();
    closeAllWindows();
    Common::resetSharedValues();
    RunLog::instance().clear();
    setReadAloudOn(false);
    setClockForTests(QDateTime());
}

QWidget *openMainMenu()
{
    return showMainMenu();
}

QWidget *visibleWindow(const QString &name)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName() == name)
            return window;
    return nullptr;
}

QStringList visibleWindowNames()
{
    QStringList names;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->objectName().isEmpty())
            names.append(window->objectName());
    // Sorted, so comparisons do not depend on the order of the top-level widgets.
    names.sort();
    return names;
}

QWidget *openExercise(Exercise exercise)
{
    // Both tables are indexed by the exercise's underlying value, entry i of one paired with entry
    // i of the other: index 5 clicks AniButton2 and then looks for window k04d3.
    static const char *const buttons[] = {"AniButton1",     "AniButton3",     "AniPushButton1",
                                          "AniPushButton2", "AniPushButton3", "AniButton2",
                                          "AniPushButton4", "AniButton4"};
    static const char *const windows[] = {"k04d1a", "k04d1b", "k04d2a", "k04d2b",
                                          "k04d2c", "k04d3",  "k04d4",  "k04d5"};
    const int index = static_cast<int>(exercise);
    // Reuses the main menu when it is visible, else opens it.
    QWidget *menu = visibleWindow(QStringLiteral("alap"));
    if (!menu)
        menu = openMainMenu();
    click(control<QWidget>(menu, QString::fromLatin1(buttons[index])));
    // Windows that the click closed with deleteLater are gone before the search.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return visibleWindow(QString::fromLatin1(windows[index]));
}

QPushButton *button(QWidget *window, const QString &name)
{
    return control<QPushButton>(window, name);
}

QLineEdit *edit(QWidget *window, const QString &name)
{
    return control<QLineEdit>(window, name);
}

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void type(QWidget *widget, const QString &text)
{
    QTest::keyClicks(widget, text);
}

void pressEnter(QWidget *widget)
{
    QTest::keyClick(widget, Qt::Key_Return);
}

void typeWithBackspace(QWidget *box, const QString &keys)
{
    for (QChar key : keys) {
        // A '\b' in `keys` becomes a Backspace press; every other character is typed on its own.
        if (key == QLatin1Char('\b'))
            QTest::keyClick(box, Qt::Key_Backspace);
        else
            QTest::keyClicks(box, QString(key));
    }
}

void clickAtEnd(QWidget *box)
{
    // Clicks 2 pixels in from the right edge at mid-height.
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(box->width() - 2, box->height() / 2));
}

} // namespace k04d::test
