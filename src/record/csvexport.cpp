/*
 * Builds the results file and the clipboard text from finished runs. runsAsCsv writes the mark
 * line, then the header from csvHeader, then one csvRecord per run from csvFields; the header and
 * the fields must stay the same twelve columns in the same order. saveRunsAsCsv puts that text
 * into a save file. runsAsTabText follows the Results window's columns and their shown forms
 * instead, flattened by tabCell and tabLines.
 */
#include "record/csvexport.h"

#include "record/runtexts.h"

#include <QCoreApplication>
#include <QSaveFile>

namespace k04d {

namespace {

QString translated(const char *text)
{
    return QCoreApplication::translate("ResultsWindow", text);
}

// An invalid time gives an empty cell. The instant is kept but printed with the local offset, so
// 08:05 UTC in a zone one hour ahead reads 09:05+01:00.
QString isoTime(const QDateTime &time)
{
    // Local time with its offset: what the learner saw, and still exact.
    return time.isValid() ? time.toLocalTime().toOffsetFromUtc(time.toLocalTime().offsetFromUtc()).toString(Qt::ISODate)
                          : QString();
}

// Works on a copy and blanks each tab, LF and CR, so no cell can split a tab-separated row or
// line.
QString tabCell(QString cell)
{
    for (QChar &c : cell)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return cell;
}

// The last column: files saved before it was there keep their columns in place.
QString rulesTitle()
{
    return translated(QT_TRANSLATE_NOOP("ResultsWindow", "Rules of the missed items"));
}

// Cells of one line each, " / " between them, as the missed items' cell has them.
QString tabLines(QStringList lines)
{
    for (QString &line : lines)
        line = tabCell(line);
    return lines.join(QStringLiteral(" / "));
}

} // namespace

// Example: the fields a,b and x give the bytes "a,b",x followed by CR LF; a quote inside a field
// is doubled within the added quotes; an empty list gives CR LF alone.
QByteArray csvRecord(const QStringList &fields)
{
    QByteArray line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += ',';
        QByteArray field = fields[i].toUtf8();
        if (field.contains(',') || field.contains('"') || field.contains('\r') || field.contains('\n'))
            field = '"' + field.replace('"', "\"\"") + '"';
        line += field;
    }
    return line + "\r\n";
}

// Written as it is, not through csvRecord, so the mark keeps the exact bytes a reader looks for at
// the start of the file.
QByteArray csvMarkLine(const QString &language)
{
    return kResultsCsvMark + QByteArray::number(kResultsCsvVersion) + ' ' + language.toUtf8() + "\r\n";
}

QList<const char *> csvHeaderSources()
{
    return {QT_TRANSLATE_NOOP("ResultsWindow", "Started"),
            QT_TRANSLATE_NOOP("ResultsWindow", "Finished"),
            runColumnSource(RunColumn::Exercise),
            runColumnSource(RunColumn::Variant),
            runColumnSource(RunColumn::Kind),
            runColumnSource(RunColumn::Items),
            runColumnSource(RunColumn::RightFirstTime),
            runColumnSource(RunColumn::WrongTries),
            runColumnSource(RunColumn::Solutions),
            QT_TRANSLATE_NOOP("ResultsWindow", "Seconds taken"),
            QT_TRANSLATE_NOOP("ResultsWindow", "Missed items")};
}

// The rules title comes last, making twelve titles for the twelve fields of csvFields.
QStringList csvHeader()
{
    QStringList header;
    for (const char *source : csvHeaderSources())
        header.append(translated(source));
    header.append(rulesTitle()); // read by people; the class view needs only the columns above
    return header;
}

// Unlike the window's cells, the times are ISO 8601 and the duration is plain seconds, so a
// spreadsheet can compute with them.
QStringList csvFields(const RunRecord &run)
{
    return {isoTime(run.started),
            isoTime(run.finished),
            exerciseName(run.exercise),
            variantName(run.plus),
            kindName(run.kind),
            QString::number(run.items),
            QString::number(run.rightFirstTime()),
            QString::number(run.wrongTries()),
            QString::number(run.solutionsShown()),
            QString::number(run.seconds()),
            missedItemsText(run),
            missedItemRulesText(run)};
}

QByteArray runsAsCsv(const QList<RunRecord> &runs, const QString &language)
{
    QByteArray csv = csvMarkLine(language) + csvRecord(csvHeader());
    for (const RunRecord &run : runs)
        csv += csvRecord(csvFields(run));
    return csv;
}

bool saveRunsAsCsv(const QString &path, const QList<RunRecord> &runs, const QString &language, QString *error)
{
    QSaveFile file(path);
    // Each step runs only if the one before it succeeded; on a failure the target file is left as
    // it was, and the file's error goes to error when that is not null.
    if (file.open(QIODevice::WriteOnly) && file.write(runsAsCsv(runs, language)) >= 0 && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

// Each row uses runCell's shown forms. The rules cell is empty when no rule is known; otherwise it
// holds every item's rule, empty ones too, so the rules "" and R give " / R" and stay in step with
// the items.
QString runsAsTabText(const QList<RunRecord> &runs)
{
    QStringList lines;
    QStringList cells;
    for (int column = 0; column < kRunColumnCount; ++column)
        cells.append(tabCell(runColumnTitle(static_cast<RunColumn>(column))));
    cells.append(translated(QT_TRANSLATE_NOOP("ResultsWindow", "Missed items")));
    cells.append(tabCell(rulesTitle()));
    lines.append(cells.join(u'\t'));
    for (const RunRecord &run : runs) {
        cells.clear();
        for (int column = 0; column < kRunColumnCount; ++column)
            cells.append(tabCell(runCell(run, static_cast<RunColumn>(column))));
        cells.append(tabLines(missedItemLines(run)));
        cells.append(missedItemRulesText(run).isEmpty() ? QString() : tabLines(missedItemRules(run)));
        lines.append(cells.join(u'\t'));
    }
    return lines.join(u'\n') + u'\n';
}

} // namespace k04d
