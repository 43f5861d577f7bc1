#pragma once
#include "record/runrecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>
#include <optional>

namespace k04d::store {

// The history file is JSON Lines: a header line that names the format's version,
// then one finished run per line, oldest first. A later program reads the version
// first; this one reads version 1 only.
inline constexpr int kHistoryVersion = 1;

QByteArray headerLine();
// The version a header line names; 0 when the line is not a header of ours.
int headerVersion(QByteArrayView line);

// One run as one line of compact JSON (no line break: breaks in typed answers are escaped).
QByteArray encodeRun(const RunRecord &run);
// Nothing when the line is not a whole, valid run (torn, garbled, not UTF-8).
std::optional<RunRecord> decodeRun(QByteArrayView line);

// Decodes many lines, sharing one copy of each text that recurs (the same
// questions and answers come back run after run), so a long history takes
// a fraction of the memory.
class RunDecoder
{
public:
    std::optional<RunRecord> decode(QByteArrayView line);

private:
    QSet<QString> m_texts;
};

} // namespace k04d::store
