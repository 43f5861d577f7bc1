#pragma once
#include "record/runrecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace k04d {

// Runs as a file for a spreadsheet (RFC 4180: a header row, UTF-8, CR LF
// after every record, a field quoted when it holds a comma, a quote, CR or LF,
// its quotes doubled) and as tab-separated text for the clipboard.
//
// One record per run, in the order given: start and end in ISO 8601 with the
// offset from UTC, exercise, variant, kind, the counts, the seconds taken and
// the missed items, one line each within their field.

QByteArray csvRecord(const QStringList &fields);
QStringList csvHeader();
QStringList csvFields(const RunRecord &run);
QByteArray runsAsCsv(const QList<RunRecord> &runs);

// Writes the file whole or not at all; on failure `error` says why.
bool saveRunsAsCsv(const QString &path, const QList<RunRecord> &runs, QString *error);

// The Results window's columns, the missed items and their rules (" / "
// between the items, and between the rules) with a header line, one line per
// run, tabs between the cells (a tab or line break inside a cell becomes a blank).
QString runsAsTabText(const QList<RunRecord> &runs);

} // namespace k04d
