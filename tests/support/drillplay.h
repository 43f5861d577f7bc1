#pragma once
// How a learner plays a drill window (1a to 2c) in the tests: reads the prompt,
// looks the answer up in the word table and types it with the keys of an
// English keyboard.

#include "exercises/accusative/content.h"
#include "exercises/place_adverbs/content.h"
#include "frame/drillengine.h"
#include "shell/translatekey.h"
#include "support/program.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <span>

namespace k04d::test {

// One drill window as the tests know it from the lesson's tables.
struct DrillCase {
    Exercise exercise;
    const char *window;
    std::span<const DrillItem> items;
    int normalSize;
    const char *plusButton;
    const char *invitation;
    KeyTable questionKeys; // empty: keys go in as typed
    KeyTable answerKeys;
};

// The five drill windows: their words, run sizes, Plus controls and the key
// tables of their question and answer boxes.
inline DrillCase drillCase(Exercise exercise)
{
    switch (exercise) {
    case Exercise::E1a:
        return {exercise, "k04d1a", place_adverbs::kIntoItems, 12, "Command16", "Label5", kTranslateKeyTable, {}};
    case Exercise::E1b:
        return {exercise, "k04d1b", place_adverbs::kOntoItems, 12, "Command14", "Label5", kTranslateKeyTable, {}};
    case Exercise::E2a:
        return {exercise, "k04d2a", accusative::kNounItems, 17, "Command14", "Label3", kNounQuestionKeyTable,
                kShortKeyTable};
    case Exercise::E2b:
        return {exercise, "k04d2b", accusative::kNumeralItems, 15, "Command14", "Label3", kTranslateKeyTable,
                kTranslateKeyTable};
    default:
        return {Exercise::E2c, "k04d2c", accusative::kAdjectiveItems, 20, "Command14", "Label3",
                kTranslateKeyTable, kTranslateKeyTable};
    }
}

inline QLineEdit *questionBox(QWidget *w) { return edit(w, QStringLiteral("Text1")); }
inline QLineEdit *answerBox(QWidget *w) { return edit(w, QStringLiteral("Text2")); }
inline QPushButton *startButton(QWidget *w) { return button(w, QStringLiteral("Command1")); }
inline QPushButton *nextButton(QWidget *w) { return button(w, QStringLiteral("Command2")); }
inline QPushButton *solutionButton(QWidget *w) { return button(w, QStringLiteral("Command15")); }

// The log: a label in 1a and 1b, a scrolling box in 2a, 2b and 2c.
inline QString logText(QWidget *w)
{
    if (auto *box = w->findChild<QPlainTextEdit *>(QStringLiteral("Text3")))
        return box->toPlainText();
    return control<QLabel>(w, QStringLiteral("Label3"))->text();
}

inline QString answerOf(std::span<const DrillItem> items, const QString &prompt)
{
    for (const DrillItem &item : items)
        if (QString::fromUtf8(item.question) == prompt)
            return QString::fromUtf8(item.answer);
    return QString();
}

// The keys that give `text` in a box with this key table.
inline QString keysFor(const QString &text, KeyTable table)
{
    QString keys;
    for (QChar letter : text) {
        QChar key = letter;
        for (const KeyMapping &mapping : table)
            if (mapping.letter == letter.unicode()) {
                key = QChar(mapping.key);
                break;
            }
        keys.append(key);
    }
    return keys;
}

// Types keys of a US keyboard; a letter it lacks fails the test.
inline void typeKeys(QWidget *box, const QString &keys)
{
    for (QChar key : keys) {
        if (key.unicode() > 126) {
            QTest::qFail(qPrintable(QStringLiteral("No key gives %1 in %2").arg(key).arg(box->objectName())),
                         __FILE__, __LINE__);
            return;
        }
        QTest::keyClick(box, key.toLatin1());
    }
}

// Opens the window and makes it active, so that focus moves as for a learner.
inline QWidget *openActive(Exercise exercise)
{
    QWidget *window = openExercise(exercise);
    if (!window)
        return nullptr;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    return window;
}

// Completes the item on display: the ending goes into the answer box; where the
// base word changes, Shift+Tab back into the question box, Backspace over the
// changed end and type the new one. Leaves the Enter to the caller.
inline void fillIn(const DrillCase &drill, QWidget *w, const QString &answer)
{
    const QString prompt = questionBox(w)->text();
    qsizetype same = 0;
    while (same < prompt.size() && same < answer.size() && prompt.at(same) == answer.at(same))
        ++same;
    const qsizetype stemLength = std::min(prompt.size(), answer.size());
    QWidget *answerTarget = QApplication::focusWidget();
    typeKeys(answerTarget, keysFor(answer.mid(stemLength), drill.answerKeys));
    if (same < prompt.size()) {
        QTest::keyClick(answerTarget, Qt::Key_Tab, Qt::ShiftModifier);
        QWidget *question = QApplication::focusWidget();
        for (qsizetype i = same; i < prompt.size(); ++i)
            QTest::keyClick(question, Qt::Key_Backspace);
        typeKeys(question, keysFor(answer.mid(same, stemLength - same), drill.questionKeys));
    }
}

// Replaces what both boxes hold, by keys: Shift+Tab from the answer box into
// the question box, select all, type; Tab to the answer box, type.
inline void enterBoxes(const DrillCase &drill, QWidget *w, const QString &question, const QString &answer)
{
    answerBox(w)->setFocus();
    QTest::keyClick(answerBox(w), Qt::Key_Tab, Qt::ShiftModifier);
    QWidget *box = QApplication::focusWidget();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    typeKeys(box, keysFor(question, drill.questionKeys));
    QTest::keyClick(box, Qt::Key_Tab);
    box = QApplication::focusWidget();
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    typeKeys(box, keysFor(answer, drill.answerKeys));
}

// Answers the item on display correctly and presses Enter where the caret is;
// false if the window did not log the answer.
inline bool answerCorrectly(const DrillCase &drill, QWidget *w)
{
    const QString answer = answerOf(drill.items, questionBox(w)->text());
    const QString before = logText(w);
    fillIn(drill, w, answer);
    pressEnter(QApplication::focusWidget());
    return logText(w) == before + answer + QStringLiteral("; ");
}

// Answers items until `prompt` is on display; false if the run ended first.
inline bool playUntil(const DrillCase &drill, QWidget *w, const QString &prompt)
{
    while (questionBox(w)->text() != prompt) {
        if (!nextButton(w)->isEnabled() || !answerCorrectly(drill, w))
            return false;
    }
    return true;
}

// The prompts of the first `count` items, in table order.
inline QStringList promptsOf(const DrillCase &drill, int count)
{
    QStringList prompts;
    for (int i = 0; i < count; ++i)
        prompts << QString::fromUtf8(drill.items[i].question);
    return prompts;
}

struct PlayedRun {
    QStringList shown;    // prompts in the order they came up
    QStringList answered; // the answers typed for them
};

// Plays the running drill to its end, answering every item correctly.
inline PlayedRun playToTheEnd(const DrillCase &drill, QWidget *w)
{
    PlayedRun run;
    for (auto left = drill.items.size() + 1; nextButton(w)->isEnabled() && left > 0; --left) {
        run.shown << questionBox(w)->text();
        run.answered << answerOf(drill.items, run.shown.last());
        if (!answerCorrectly(drill, w))
            break;
    }
    return run;
}

inline QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace k04d::test
