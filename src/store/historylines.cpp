/*
 * Splits a history file's bytes into the runs that can be read, the whole lines that cannot and a
 * torn tail, and separately reads the runs in a stretch another copy appended. Both walk the bytes
 * line by line through one RunDecoder. sortLines first judges the first line as a version line,
 * then keeps views into its own shared copy of the bytes for every readable line, so that
 * readable() can rebuild the repaired file from them. Nothing is written to disk here.
 */
#include "store/historylines.h"

#include "store/runcodec.h"

namespace k04d::store {

QByteArray HistoryLines::readable() const
{
    // The version line is made fresh rather than copied, so a Foreign file rebuilt this way gains
    // a version line of ours.
    QByteArray bytes = headerLine() + '\n';
    for (const QByteArrayView line : m_readable)
        bytes.append(line.data(), line.size()).append('\n');
    return bytes;
}

HistoryLines sortLines(const QByteArray &bytes)
{
    HistoryLines lines;
    if (bytes.isEmpty())
        return lines;
    const qsizetype headerEnd = bytes.indexOf('\n');
    // With no line break at all the version is 0, the same as a first line that headerVersion
    // cannot read.
    const int version = headerEnd < 0 ? 0 : headerVersion(QByteArrayView(bytes).first(headerEnd));
    if (version > kHistoryVersion) {
        lines.kind = HistoryLines::Kind::Newer;
        return lines;
    }
    if (version == 0) {
        lines.kind = HistoryLines::Kind::Foreign;
        // Not even a whole first line: nothing in it was written as a history is.
        if (headerEnd < 0) {
            lines.damaged = bytes;
            return lines;
        }
        lines.damaged = bytes.first(headerEnd + 1);
    } else {
        lines.kind = HistoryLines::Kind::Ours;
    }
    lines.m_bytes = bytes;
    RunDecoder decoder;
    // For Foreign this skips the first line already put in damaged; for Ours it skips the version
    // line. Example: "H\nA\nB" gives headerEnd 1, line A from 2 to 3, then start 4 finds no break,
    // so wholeEnd is 4 and torn is "B".
    qsizetype start = headerEnd + 1;
    for (qsizetype end = bytes.indexOf('\n', start); end >= 0; end = bytes.indexOf('\n', start)) {
        // The views point into lines.m_bytes rather than the caller's array, so they stay valid
        // after that array is gone.
        const QByteArrayView line = QByteArrayView(lines.m_bytes).sliced(start, end - start);
        if (std::optional<RunRecord> run = decoder.decode(line)) {
            lines.runs.append(std::move(*run));
            lines.m_readable.append(line);
        } else {
            lines.damaged.append(line.data(), line.size()).append('\n');
        }
        start = end + 1;
    }
    lines.wholeEnd = start;
    // Appends follow a version line of ours only: a foreign file's last bytes are damage like the rest.
    if (lines.kind == HistoryLines::Kind::Ours)
        lines.torn = bytes.sliced(start);
    else
        lines.damaged.append(bytes.sliced(start));
    return lines;
}

AppendedLines readAppended(QByteArrayView bytes)
{
    AppendedLines appended;
    // With no line break lastIndexOf gives -1, so wholeEnd is 0 and no line is read: the
    // unfinished line waits for the next read.
    appended.wholeEnd = bytes.lastIndexOf('\n') + 1;
    RunDecoder decoder;
    for (qsizetype start = 0; start < appended.wholeEnd;) {
        const qsizetype end = bytes.indexOf('\n', start);
        // A line that cannot be decoded is skipped here, neither counted nor kept.
        if (std::optional<RunRecord> run = decoder.decode(bytes.sliced(start, end - start)))
            appended.runs.append(std::move(*run));
        start = end + 1;
    }
    return appended;
}

} // namespace k04d::store
