#pragma once
#include "classview/classsummary.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace k04d {

// The class summary as a CSV file for a spreadsheet, written as Results
// writes its runs (UTF-8, CR LF, RFC 4180 quoting), with a first line of its
// own, "# kvatoli04 class summary v1 de", by which the class view knows it is
// no learner's file. One header row, then one row per exercise and missed
// item, the exercise's figures repeated on each, so that a spreadsheet can
// sort and filter it; an exercise nobody missed anything of has one row with
// the item's cells empty.
inline constexpr char kClassSummaryMark[] = "# kvatoli04 class summary v";
inline constexpr int kClassSummaryVersion = 1;

QStringList classSummaryHeader();
QByteArray classSummaryAsCsv(const QList<ExerciseOfClass> &exercises, const QString &language);

// Writes the file whole or not at all; on failure `error` says why.
bool saveClassSummary(const QString &path, const QList<ExerciseOfClass> &exercises, const QString &language,
                      QString *error);

} // namespace k04d
