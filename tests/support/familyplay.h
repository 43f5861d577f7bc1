#pragma once
// How a learner plays any exercise window in the tests, whatever its family:
// drills (1a to 2c), pictures (3) and gap texts (4, 5). Each family has a
// driver that tells the item on display and answers it right or wrong.
#include "record/exercise.h"
#include "record/runrecord.h"

#include <QString>
#include <QStringList>
#include <functional>

class QAction;
class QLineEdit;
class QWidget;

namespace k04d::test {

QWidget *focused();
// Ctrl+A, Delete.
void clearBox(QWidget *box);

// How a learner plays one window, whatever its family.
struct Driver {
    Exercise exercise;
    QString solutionButton;
    int wholeRunItems;
    // The item the window asks now, as the learner tells it.
    std::function<QString(QWidget *)> item;
    std::function<void(QWidget *)> answerRight;
    // Types keys of a wrong answer, presses Enter and erases the box again.
    std::function<void(QWidget *, const QString &)> answerWrong;
    // The item of a recorded mistake, told as `item` tells it.
    std::function<QString(const MissedItem &)> key;
    // The wrong answer as the record keeps it, for the item on display and the keys typed.
    std::function<QString(QWidget *, const QString &)> recorded;
};

Driver driverFor(Exercise exercise);

// Options -> Practise mistakes.
QAction *practiseItem(QWidget *w);
// A run is going: Next can be pressed.
bool running(QWidget *w);
// Gap `index` of exercise 4 or 5.
QLineEdit *gapBox(QWidget *w, int index);
// The gap with the focus, which Next checks; -1 when none has it.
int focusedGap(QWidget *w);

// Plays the items on display to the end of the run, all right; returns the items asked.
QStringList playToEnd(const Driver &driver, QWidget *w);
// A whole run with mistakes: on the first item an empty Enter and two wrong
// answers, Solution on the second, all else right. Returns the two items missed.
QStringList wholeRunWithMistakes(const Driver &driver, QWidget *w);

} // namespace k04d::test
