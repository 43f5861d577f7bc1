#pragma once
#include "classview/savedtexts.h"
#include "record/runrecord.h"

#include <QList>
#include <QString>

namespace k04d {

// Why a file of a class folder was left out, or nothing.
enum class FileProblem {
    None,
    Unreadable,      // the system refused it (`detail` says why)
    Empty,
    TooLarge,        // more than kLargestLearnerFile bytes: read no further
    NotText,         // binary: a zero byte or bytes that are not UTF-8 at its start
    NotOurs,         // neither Results' CSV nor a history (another program's file)
    LongFirstLine,   // no line break in the first kFirstLineLimit bytes
    ClassSummary,    // the class view's own export
    Newer,           // a later version's format
    OtherLanguage,   // Results' CSV in a language this version has no translation for (`detail`)
    NoRuns,          // ours, but no finished run in it
    NothingReadable, // ours, but not one of its runs could be read
};

// One learner's file: a CSV that Results saved or a history file. The
// learner is named by the file: its name without the last extension.
struct LearnerFile {
    enum class Format { Unknown, ResultsCsv, History };

    QString fileName;
    QString learner;
    Format format = Format::Unknown;
    QString language; // of a CSV's words
    QList<RunRecord> runs;
    FileProblem problem = FileProblem::None;
    QString detail;
    // Lines (of a history) or records (of a CSV) that could not be read and
    // were left out, while the rest was read.
    int linesLeftOut = 0;

    bool skipped() const { return problem != FileProblem::None; }
};

// A history of 11,000 runs (the most the program keeps) takes about 6 MB; a
// learner's file ten times that size is something else, and is not read.
inline constexpr qint64 kLargestLearnerFile = 64 * 1024 * 1024;
// The first line says what a file is; looked for this far only.
inline constexpr qsizetype kFirstLineLimit = 64 * 1024;

// Reads a file; never fails as a whole: what it cannot read it says in
// `problem` and `linesLeftOut`. `languages`: the texts of every language
// Results may have written it in.
LearnerFile readLearnerFile(const QString &path, const QList<SavedTexts> &languages);

} // namespace k04d
