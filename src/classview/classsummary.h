#pragma once
#include "classview/learnerfile.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace k04d {

// An item the learners of a class missed in their last whole runs.
struct ItemOfClass {
    QString question;
    QString answer;
    QStringList learners;   // who missed it, in the order of their files
    // The wrong answer most of them typed (of two as often, the first in the
    // Hungarian alphabet); empty when none typed one.
    QString typedMostOften;
    int typedBy = 0;        // how many learners typed it
};

// One exercise (and variant) as a class did it: each learner's last whole
// run of it, by the time it finished.
struct ExerciseOfClass {
    Exercise exercise = Exercise::E1a;
    bool plus = false;
    int learners = 0;
    // The median of the learners' shares right first time (items right at the
    // first answer, of the items the run asked), in whole percent.
    int medianPercent = 0;
    QList<ItemOfClass> missed; // the most learners first, then by question in the Hungarian alphabet
};

// The exercises some learner did a whole run of, in the main menu's order,
// normal before Plus. Skipped files count for nothing.
QList<ExerciseOfClass> summariseClass(const QList<LearnerFile> &files);

} // namespace k04d
