#pragma once
#include "record/runrecord.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace k04d {

// Runs as a file for a spreadsheet (RFC 4180: UTF-8, CR LF after every
// record, a field quoted when it holds a comma, a quote, CR or LF, its quotes
// doubled) and as tab-separated text for the clipboard.
//
// The file's first line says what it is in the same words in every language,
// "# kvatoli04 results v1 de": the format's version, which fixes the columns
// and their order, and the language the header and the words in the cells are
// in. A spreadsheet shows it as one cell above the header; a reader (the class
// view) knows the file by it whatever the language. Then the header row, in
// the language on screen, and one record per run, in the order given: start
// and end in ISO 8601 with the offset from UTC, exercise, variant, kind, the
// counts, the seconds taken and the missed items, one line each within their
// field.

inline constexpr int kResultsCsvVersion = 1;
inline constexpr char kResultsCsvMark[] = "# kvatoli04 results v";

// `language`: the language of the texts on screen ("en", "de", "hu").
QByteArray csvMarkLine(const QString &language);
QByteArray csvRecord(const QStringList &fields);
// The header's English texts (context "ResultsWindow"), in the columns' order.
QList<const char *> csvHeaderSources();
QStringList csvHeader();
QStringList csvFields(const RunRecord &run);
QByteArray runsAsCsv(const QList<RunRecord> &runs, const QString &language);

// Writes the file whole or not at all; on failure `error` says why.
bool saveRunsAsCsv(const QString &path, const QList<RunRecord> &runs, const QString &language, QString *error);

// The Results window's columns, the missed items and their rules (" / "
// between the items, and between the rules) with a header line, one line per
// run, tabs between the cells (a tab or line break inside a cell becomes a blank).
QString runsAsTabText(const QList<RunRecord> &runs);

} // namespace k04d
