// Reading the history, and what is done with what cannot be read: a file that
// cannot be read at all, damaged lines, a torn last line.
#include "store/historyfile.h"

#include "store/historylines.h"
#include "store/keptaside.h"
#include "store/runcodec.h"
#include "store/storenotice.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace k04d::store {

HistoryFile::Result HistoryFile::load()
{
    Result result;
    m_writable = false;
    if (m_folder.isEmpty()) {
        result.notice = cannotKeepNotice(noHomeReason());
        return result;
    }
    Fd lock;
    int error = makeFolders(m_folder);
    if (error == 0)
        error = takeLock(lock);
    m_writable = error == 0;
    // Without a folder to write in, what is there is still shown.
    result = readAll(m_writable ? Repair::Yes : Repair::No);
    // A reason the reading gave comes first; this one only joins it.
    if (error != 0)
        result.addNotice(cannotKeepNotice(writeFailedReason(m_folder, error)));
    return result;
}

HistoryFile::Result HistoryFile::readOn()
{
    if (m_folder.isEmpty())
        return {};
    return catchUp(Repair::No);
}

// The whole file, with the repairs allowed under the lock.
HistoryFile::Result HistoryFile::readAll(Repair repair)
{
    Result result;
    result.replaced = true;
    remember(Fd(), 0, 0);
    struct stat status;
    if (::stat(native(path()).constData(), &status) != 0) {
        if (errno != ENOENT)
            failed(errno, result);
        else if (repair == Repair::Yes)
            failed(replaceWith(headerLine() + '\n'), result);
        return result;
    }
    // Anything but a file (a folder, a pipe) is never opened, only set aside.
    Fd file;
    QByteArray bytes;
    int readError = S_ISREG(status.st_mode) ? 0 : EISDIR;
    if (readError == 0) {
        file = Fd(openFile(path(), O_RDONLY));
        readError = file.valid() ? readFrom(file.get(), 0, bytes) : errno;
    }
    const HistoryLines lines = readError == 0 ? sortLines(bytes) : HistoryLines{};
    result.runs = lines.runs;
    // Nothing in it is a run of ours: there is nothing to read on in either.
    const bool noneOfOurs = readError != 0 || lines.kind == HistoryLines::Kind::Newer
                            || (lines.kind == HistoryLines::Kind::Foreign && lines.runs.isEmpty());
    if (repair == Repair::No) {
        if (!noneOfOurs)
            remember(std::move(file), lines.wholeEnd, lines.runs.size());
        return result;
    }
    int error = 0;
    if (noneOfOurs) {
        error = setAside(lines.kind == HistoryLines::Kind::Newer, result);
    } else if (lines.kind == HistoryLines::Kind::Empty) {
        error = replaceWith(headerLine() + '\n');
    } else if (!lines.damaged.isEmpty()) {
        error = leaveOutDamagedLines(std::move(file), lines, result);
    } else {
        remember(std::move(file), lines.wholeEnd, lines.runs.size());
        if (!lines.torn.isEmpty())
            error = cutTornTail(lines.torn, result);
    }
    failed(error, result);
    return result;
}

// Reads on from where this copy stopped, in the file it read; another file at
// the path (a rewrite), or a shorter one, means reading it all again.
HistoryFile::Result HistoryFile::catchUp(Repair repair)
{
    struct stat read, atPath;
    if (!m_file.valid() || ::fstat(m_file.get(), &read) != 0 || ::stat(native(path()).constData(), &atPath) != 0
        || !sameFile(read, atPath) || read.st_size < m_offset)
        return readAll(repair);
    Result result;
    if (read.st_size == m_offset)
        return result;
    QByteArray bytes;
    if (const int error = readFrom(m_file.get(), m_offset, bytes)) {
        if (repair == Repair::Yes)
            failed(error, result);
        return result;
    }
    const AppendedLines appended = readAppended(bytes);
    result.runs = appended.runs;
    m_offset += appended.wholeEnd;
    m_count += appended.runs.size();
    if (repair == Repair::Yes && appended.wholeEnd < bytes.size())
        failed(cutTornTail(bytes.sliced(appended.wholeEnd), result), result);
    return result;
}

// A file none of which can be read as a history of ours, or of a later version:
// renamed aside as it is, and a new history begun.
int HistoryFile::setAside(bool newer, Result &result)
{
    const KeptAside kept = moveAside(m_folder, path(), QStringLiteral("damaged"), QStringLiteral(".jsonl"));
    if (kept.error != 0)
        return kept.error;
    result.addNotice(newer ? newerNotice(kept.path) : damagedNotice(path(), kept.path));
    return replaceWith(headerLine() + '\n');
}

// Lines that cannot be read are kept aside and the file rewritten without them.
// Where no file can be made they stay in place: every start reads past them and
// tries again, and nothing of them is lost meanwhile.
int HistoryFile::leaveOutDamagedLines(Fd file, const HistoryLines &lines, Result &result)
{
    const KeptAside kept = keepBytesAside(m_folder, QStringLiteral("damaged"), QStringLiteral(".txt"),
                                          lines.damaged + lines.torn);
    int error = kept.error;
    if (error == 0) {
        error = replaceWith(lines.readable());
        if (error == 0) {
            result.addNotice(damagedLinesNotice(path(), kept.path));
            return 0;
        }
        forgetKeptAside(m_folder, kept.path);
    }
    result.addNotice(damagedLinesStayNotice(path(), writeFailedReason(m_folder, error)));
    // A file without a version line of ours is another program's, or worse: never written in.
    if (lines.kind != HistoryLines::Kind::Ours)
        return error;
    remember(std::move(file), lines.wholeEnd, lines.runs.size());
    return lines.torn.isEmpty() ? 0 : cutTornTail(lines.torn, result);
}

// Under the lock no copy is writing: bytes after the last line break are what a
// killed copy left. They are cut off, kept aside where a file can be made, since
// a line appended after them would be lost with them.
int HistoryFile::cutTornTail(const QByteArray &torn, Result &result)
{
    const KeptAside kept = keepBytesAside(m_folder, QStringLiteral("torn"), QStringLiteral(".txt"), torn);
    const Fd out(openFile(path(), O_WRONLY));
    int error = !out.valid() ? errno : isTheFileRead(out.get()) ? 0 : ESTALE;
    if (error == 0 && (::ftruncate(out.get(), m_offset) != 0 || ::fsync(out.get()) != 0))
        error = errno;
    if (error != 0) {
        // The bytes stay in the file: no second copy of them.
        if (kept.error == 0)
            forgetKeptAside(m_folder, kept.path);
        return error;
    }
    result.addNotice(kept.error == 0 ? tornNotice(kept.path)
                                     : tornNotKeptNotice(writeFailedReason(m_folder, kept.error)));
    return 0;
}

} // namespace k04d::store
