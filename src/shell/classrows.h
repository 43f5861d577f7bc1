#pragma once
#include "classview/classfolder.h"
#include "classview/classsummary.h"
#include "shell/celltablemodel.h"

namespace k04d {

// What the class view's three lists show, in the language on screen
// (context "ClassWindow"), and how a screen reader says each cell.

QStringList exerciseTitles();
QList<QList<Cell>> exerciseRows(const QList<ExerciseOfClass> &exercises);

QStringList itemTitles();
QList<QList<Cell>> itemRows(const ExerciseOfClass &exercise);

QStringList fileTitles();
// The files skipped, and those read in part, each with the reason.
QList<QList<Cell>> fileRows(const ClassFolder &folder);
QString problemText(const LearnerFile &file);


// The line above the lists: the folder, its learners and what was skipped.
QString classSummaryLine(const ClassFolder &folder, const QList<ExerciseOfClass> &exercises);

} // namespace k04d
