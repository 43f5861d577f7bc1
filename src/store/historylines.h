#pragma once
#include "record/runrecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

namespace k04d::store {

// A history file's bytes sorted line by line into the runs that can be read and
// the bytes that cannot, so that damage costs the damaged bytes and no more.
// Nothing here touches the disk.
struct HistoryLines {
    enum class Kind {
        Empty,
        Ours,    // a version line of this version: each run line is read on its own
        Foreign, // no version line of ours (damaged, or another program's file): its runs are still read
        Newer,   // a later version's: left unread
    } kind = Kind::Empty;
    QList<RunRecord> runs;
    // Whole lines that could not be read (a foreign first line among them), each with its line break, in order.
    QByteArray damaged;
    // After the last line break: a line whose writing was cut off (of a file with a version line of ours).
    QByteArray torn;
    qint64 wholeEnd = 0; // just after the last line break

    // The version line and every line that could be read: what the file holds once repaired.
    QByteArray readable() const;

private:
    friend HistoryLines sortLines(const QByteArray &bytes);
    QByteArray m_bytes; // what was sorted, shared: the readable lines point into it
    QList<QByteArrayView> m_readable;
};

HistoryLines sortLines(const QByteArray &bytes);

// The runs of the whole lines another copy appended, `bytes` read on from a line's start.
struct AppendedLines {
    QList<RunRecord> runs;
    qsizetype wholeEnd = 0; // just after the last line break; what follows is still being written, or torn
};
AppendedLines readAppended(QByteArrayView bytes);

} // namespace k04d::store
