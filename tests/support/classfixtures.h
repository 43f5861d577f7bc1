#pragma once
#include "record/runrecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace k04d::test {

// Learners' files as a teacher collects them, for the class view's tests.

// Runs as Results saves them with the program in `language` ("en", "de",
// "hu"); `extraColumn` adds a column after the last, as a later version may.
QByteArray resultsCsvIn(const QString &language, const QList<RunRecord> &runs, bool extraColumn = false);
// The same without the first line: a file saved before there was one.
QByteArray olderResultsCsvIn(const QString &language, const QList<RunRecord> &runs);
// Runs as the history keeps them.
QByteArray historyOf(const QList<RunRecord> &runs);

// A class folder: four learners in three languages and both formats, a
// history with a damaged line, another program's CSV, binary junk, an empty
// file, a file of one huge line; a text file and a folder inside that are not
// read. The figures the class view should show are worked out in
// test_class_view.cpp beside the runs here.
void makeClassFolder(const QString &folder);

// A smaller folder whose names and words are no English words (the
// translation tests look for English on screen): two histories, one with a
// damaged line, a file of another program and an empty one. Made once, in
// the temporary folder, and removed when the program ends.
QString sampleClassFolder();

// The runs of each learner of makeClassFolder().
QList<RunRecord> annasRuns();   // anna.csv, English
QList<RunRecord> belasRuns();   // bela.csv, German, with a column more
QList<RunRecord> csillasRuns(); // csilla.csv, Hungarian, without the first line
QList<RunRecord> dorasRuns();   // dora.jsonl, a history

} // namespace k04d::test
