/*
 * Turns the class summary and the folder reading into rows of Cells for the class view's three
 * tables, and builds the line above them. Texts are translated in the context "ClassWindow"; some
 * reuse the "ResultsWindow" context so that they match the results window's wording. Each cell's
 * heard text names its column before the value, so a screen reader conveys which column is read. A
 * cell whose heard text is empty is spoken as shown.
 */
#include "shell/classrows.h"

#include "record/runtexts.h"
#include "shell/progressfacts.h"

#include <QCoreApplication>
#include <QDir>

namespace k04d {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("ClassWindow", text);
}

QString megabytes(qint64 bytes)
{
    // Integer division truncates: 5,500,000 bytes gives "5".
    return QString::number(bytes / (1024 * 1024));
}

QString kilobytes(qsizetype bytes)
{
    // Truncates as well: 1,500 bytes gives "1".
    return QString::number(bytes / 1024);
}

} // namespace

QStringList exerciseTitles()
{
    return {runColumnTitle(RunColumn::Exercise), runColumnTitle(RunColumn::Variant),
            translated(QT_TRANSLATE_NOOP("ClassWindow", "Learners")),
            translated(QT_TRANSLATE_NOOP("ClassWindow", "Median right first time"))};
}

QList<QList<Cell>> exerciseRows(const QList<ExerciseOfClass> &exercises)
{
    QList<QList<Cell>> rows;
    for (const ExerciseOfClass &done : exercises) {
        const QString exercise = exerciseName(done.exercise);
        const QString variant = variantName(done.plus);
        const QString learners = QString::number(done.learners);
        const QString median = percentText(done.medianPercent);
        // The cells' order must match exerciseTitles and the right-aligned column numbers 2 and 3
        // the class window gives its model.
        rows.append({{exercise, QCoreApplication::translate("ResultsWindow", "exercise %1").arg(exercise)},
                     {variant, QCoreApplication::translate("ResultsWindow", "variant %1").arg(variant)},
                     {learners, translated(QT_TRANSLATE_NOOP("ClassWindow", "learners %1")).arg(learners)},
                     {median, translated(QT_TRANSLATE_NOOP("ClassWindow", "median right first time %1")).arg(median)}});
    }
    return rows;
}

QStringList itemTitles()
{
    return {translated(QT_TRANSLATE_NOOP("ClassWindow", "Question")),
            translated(QT_TRANSLATE_NOOP("ClassWindow", "Right answer")),
            translated(QT_TRANSLATE_NOOP("ClassWindow", "Missed by")),
            translated(QT_TRANSLATE_NOOP("ClassWindow", "Typed most often")),
            translated(QT_TRANSLATE_NOOP("ClassWindow", "Who missed it"))};
}

QList<QList<Cell>> itemRows(const ExerciseOfClass &exercise)
{
    QList<QList<Cell>> rows;
    for (const ItemOfClass &item : exercise.missed) {
        // The learners who missed the item out of all who did the exercise, e.g. "3 of 25".
        const QString missedBy = translated(QT_TRANSLATE_NOOP("ClassWindow", "%1 of %2"))
                                     .arg(item.learners.size())
                                     .arg(exercise.learners);
        // A typedBy of 0 leaves the shown cell empty, while the heard text says that no wrong
        // answer was typed.
        const QString typed = item.typedBy > 0 ? translated(QT_TRANSLATE_NOOP("ClassWindow", "%1 (%2)"))
                                                     .arg(item.typedMostOften)
                                                     .arg(item.typedBy)
                                               : QString();
        const QString heardTyped = item.typedBy > 0
                                       ? translated(QT_TRANSLATE_NOOP("ClassWindow", "typed most often %1, by %2"))
                                             .arg(item.typedMostOften)
                                             .arg(item.typedBy)
                                       : translated(QT_TRANSLATE_NOOP("ClassWindow", "no wrong answer typed"));
        const QString who = item.learners.join(QStringLiteral(", "));
        // The question's heard text is empty, so it is spoken exactly as shown.
        rows.append({{item.question, QString()},
                     {item.answer, QCoreApplication::translate("ResultsWindow", "right answer %1").arg(item.answer)},
                     {missedBy, translated(QT_TRANSLATE_NOOP("ClassWindow", "missed by %1 learners")).arg(missedBy)},
                     {typed, heardTyped},
                     {who, translated(QT_TRANSLATE_NOOP("ClassWindow", "who missed it: %1")).arg(who)}});
    }
    return rows;
}

QStringList fileTitles()
{
    return {translated(QT_TRANSLATE_NOOP("ClassWindow", "File")), translated(QT_TRANSLATE_NOOP("ClassWindow", "Why"))};
}

QString problemText(const LearnerFile &file)
{
    switch (file.problem) {
    case FileProblem::None:
        // A file read whole gives an empty text, which fileRows takes as "nothing to list"; one
        // with damaged lines left out is reported as read in part.
        return file.linesLeftOut > 0
                   ? translated(QT_TRANSLATE_NOOP("ClassWindow", "Read in part: damaged lines left out: %1."))
                         .arg(file.linesLeftOut)
                   : QString();
    case FileProblem::Unreadable:
        return translated(QT_TRANSLATE_NOOP("ClassWindow", "Skipped: it could not be read (%1).")).arg(file.detail);
    case FileProblem::Empty: return translated(QT_TRANSLATE_NOOP("ClassWindow", "Skipped: the file is empty."));
    case FileProblem::TooLarge:
        return translated(QT_TRANSLATE_NOOP("ClassWindow", "Skipped: larger than %1 MB, which no learner's file is."))
            .arg(megabytes(kLargestLearnerFile));
    case FileProblem::NotText:
        return translated(QT_TRANSLATE_NOOP("ClassWindow", "Skipped: not text, so not a file of results."));
    case FileProblem::NotOurs:
        return translated(QT_TRANSLATE_NOOP("ClassWindow", "Skipped: not a file of this program: neither results "
                                                          "saved by Results nor a history."));
    case FileProblem::LongFirstLine:
        return translated(QT_TRANSLATE_NOOP("ClassWindow", "Skipped: its first line is longer than %1 KB, so it is "
                                                          "not a file of this program."))
            .arg(kilobytes(kFirstLineLimit));
    case FileProblem::ClassSummary:
        return translated(QT_TRANSLATE_NOOP("ClassWindow", "Skipped: a class summary, not one learner's results."));
    case FileProblem::Newer:
        return translated(QT_TRANSLATE_NOOP("ClassWindow", "Skipped: written by a newer version of the program."));
    case FileProblem::OtherLanguage:
        return translated(QT_TRANSLATE_NOOP("ClassWindow", "Skipped: saved in a language this version cannot read (%1)."))
            .arg(file.detail);
    case FileProblem::NoRuns: return translated(QT_TRANSLATE_NOOP("ClassWindow", "Skipped: no finished run in it."));
    case FileProblem::NothingReadable:
        return translated(QT_TRANSLATE_NOOP("ClassWindow", "Skipped: damaged; not one of its %1 lines could be read."))
            .arg(file.linesLeftOut);
    }
    // Reached only for a problem value outside the cases above.
    return QString();
}

QList<QList<Cell>> fileRows(const ClassFolder &folder)
{
    QList<QList<Cell>> rows;
    // Only files with a reason are listed: skipped ones and those read in part.
    for (const LearnerFile &file : folder.files)
        if (const QString why = problemText(file); !why.isEmpty())
            rows.append({{file.fileName, QString()}, {why, QString()}});
    return rows;
}

QString classSummaryLine(const ClassFolder &folder, const QList<ExerciseOfClass> &exercises)
{
    const QString place = QDir::toNativeSeparators(folder.path);
    // Checked in order: an unreadable folder, then one with no learner's file, then the learner
    // count with whatever applies of the additions below.
    if (!folder.readable)
        return translated(QT_TRANSLATE_NOOP("ClassWindow", "The folder %1 could not be read.")).arg(place);
    if (folder.files.isEmpty())
        // %2: the files' extensions, ".csv, .jsonl".
        return translated(QT_TRANSLATE_NOOP("ClassWindow", "The folder %1 holds no learner's file. The class view "
                                                          "reads the CSV files that Results saves and history files "
                                                          "(%2) in the folder itself, not in the folders inside it."))
            .arg(place, QStringLiteral(".csv, .jsonl"));
    QString line = translated(QT_TRANSLATE_NOOP("ClassWindow", "Folder %1. Learners: %2, one file each, named by "
                                                              "the file's name."))
                       .arg(place)
                       .arg(folder.learnerCount());
    // Files that were read but had damaged lines left out.
    const qsizetype readInPart = std::count_if(folder.files.cbegin(), folder.files.cend(), [](const LearnerFile &file) {
        return !file.skipped() && file.linesLeftOut > 0;
    });
    if (folder.skippedCount() > 0)
        line += u' ' + translated(QT_TRANSLATE_NOOP("ClassWindow", "Files skipped: %1.")).arg(folder.skippedCount());
    if (readInPart > 0)
        line += u' ' + translated(QT_TRANSLATE_NOOP("ClassWindow", "Files read in part: %1.")).arg(readInPart);
    // Learners were found, but none of their files gives an exercise to sum up.
    if (folder.learnerCount() > 0 && exercises.isEmpty())
        line += u' ' + translated(QT_TRANSLATE_NOOP("ClassWindow", "None of them holds a whole run of an exercise."));
    return line;
}

} // namespace k04d
