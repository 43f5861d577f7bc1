/*
 * Builds the class summary's CSV bytes and saves them. saveClassSummary calls classSummaryAsCsv,
 * which writes the mark line and the header from classSummaryHeader, then one record per exercise
 * and missed item through csvRecord.
 */
#include "classview/classexport.h"

#include "record/csvexport.h"
#include "record/runtexts.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace k04d {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("ClassWindow", text);
}

} // namespace

QStringList classSummaryHeader()
{
    return {runColumnTitle(RunColumn::Exercise),
            runColumnTitle(RunColumn::Variant),
            translated(QT_TRANSLATE_NOOP("ClassWindow", "Learners")),
            translated(QT_TRANSLATE_NOOP("ClassWindow", "Median right first time (%)")),
            translated(QT_TRANSLATE_NOOP("ClassWindow", "Question")),
            translated(QT_TRANSLATE_NOOP("ClassWindow", "Right answer")),
            translated(QT_TRANSLATE_NOOP("ClassWindow", "Learners who missed it")),
            translated(QT_TRANSLATE_NOOP("ClassWindow", "Typed most often")),
            translated(QT_TRANSLATE_NOOP("ClassWindow", "Learners who typed it")),
            translated(QT_TRANSLATE_NOOP("ClassWindow", "Who missed it"))};
}

QByteArray classSummaryAsCsv(const QList<ExerciseOfClass> &exercises, const QString &language)
{
    // The mark line is no CSV record: it holds the mark, the version number, a blank and the
    // language, then CR LF, written raw with no quoting.
    QByteArray csv = kClassSummaryMark + QByteArray::number(kClassSummaryVersion) + ' ' + language.toUtf8() + "\r\n";
    csv += csvRecord(classSummaryHeader());
    for (const ExerciseOfClass &done : exercises) {
        // These four figures lead every record of the exercise, so each row stands alone when
        // sorted.
        const QStringList figures{exerciseName(done.exercise), variantName(done.plus), QString::number(done.learners),
                                  QString::number(done.medianPercent)};
        // Six empty cells fill the item columns, so that this row, like the others, has as many
        // cells as the ten-column header.
        if (done.missed.isEmpty())
            csv += csvRecord(figures + QStringList(6, QString()));
        for (const ItemOfClass &item : done.missed)
            csv += csvRecord(figures
                             + QStringList{item.question, item.answer, QString::number(item.learners.size()),
                                           item.typedMostOften, item.typedBy > 0 ? QString::number(item.typedBy) : QString(),
                                           item.learners.join(QStringLiteral(", "))});
    }
    return csv;
}

bool saveClassSummary(const QString &path, const QList<ExerciseOfClass> &exercises, const QString &language,
                      QString *error)
{
    QSaveFile file(path);
    // The && chain stops at the first failure. QSaveFile replaces the target only on commit(), so
    // a failed open, write or commit leaves any earlier file as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(classSummaryAsCsv(exercises, language)) >= 0 && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace k04d
