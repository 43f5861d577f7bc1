// The history under the lock: appending, rewriting, trimming, forgetting.
// Reading it and repairing what cannot be read: historyrecovery.cpp.
#include "store/historyfile.h"

#include "store/runcodec.h"
#include "store/storenotice.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace k04d::store {

namespace {

const char kFileName[] = "history.jsonl";

// The tests kill a child process at a named point of a write: K04D_STORE_KILL_AT
// set to "mid-append" (half a line written) or "before-rename" (a new file
// written and synced, not yet renamed).
bool killAskedAt(const char *point)
{
    static const QByteArray asked = qgetenv("K04D_STORE_KILL_AT");
    return asked == point;
}
void killHereIfAsked(const char *point)
{
    if (killAskedAt(point))
        ::raise(SIGKILL);
}

} // namespace

void HistoryFile::Result::addNotice(const QString &more)
{
    if (more.isEmpty() || notice.contains(more))
        return;
    notice = notice.isEmpty() ? more : notice + QLatin1Char('\n') + more;
}

HistoryFile::HistoryFile(QString folder) : m_folder(std::move(folder)) {}

QString HistoryFile::path() const
{
    return m_folder.isEmpty() ? QString() : m_folder + QLatin1Char('/') + QLatin1String(kFileName);
}

int HistoryFile::takeLock(Fd &lock) const
{
    lock = Fd(openFile(m_folder + QLatin1String("/history.lock"), O_RDWR | O_CREAT));
    if (!lock.valid())
        return errno;
    int done;
    do
        done = ::flock(lock.get(), LOCK_EX);
    while (done != 0 && errno == EINTR);
    return done == 0 ? 0 : errno;
}

void HistoryFile::failed(int error, Result &result)
{
    if (error == 0)
        return;
    m_writable = false;
    result.addNotice(cannotKeepNotice(writeFailedReason(m_folder, error)));
}

void HistoryFile::remember(Fd file, qint64 offset, qsizetype count)
{
    m_file = std::move(file);
    m_offset = offset;
    m_count = count;
}

bool HistoryFile::isTheFileRead(int fd) const
{
    struct stat given, read;
    return m_file.valid() && ::fstat(fd, &given) == 0 && ::fstat(m_file.get(), &read) == 0 && sameFile(given, read);
}

bool HistoryFile::endsWhereRead(int fd) const
{
    struct stat given;
    return isTheFileRead(fd) && ::fstat(fd, &given) == 0 && given.st_size == m_offset;
}

HistoryFile::Result HistoryFile::append(const QList<RunRecord> &runs)
{
    Result result;
    if (!m_writable)
        return result;
    Fd lock;
    if (const int error = takeLock(lock)) {
        result.addNotice(cannotKeepNotice(writeFailedReason(m_folder, error)));
        return result;
    }
    result = catchUp(Repair::Yes);
    if (!m_writable)
        return result;
    QByteArray lines;
    for (const RunRecord &run : runs)
        lines.append(encodeRun(run)).append('\n');
    const Fd out(openFile(path(), O_WRONLY | O_APPEND));
    // The lines go right after the last whole line this copy read, or nowhere:
    // under the lock the file ends there, anything else is a fault of ours.
    int error = !out.valid() ? errno : endsWhereRead(out.get()) ? 0 : ESTALE;
    if (error == 0) {
        const qint64 first = killAskedAt("mid-append") ? lines.size() / 2 : lines.size();
        error = writeAll(out.get(), lines.constData(), first);
        if (error == 0 && first < lines.size()) {
            ::fsync(out.get());
            killHereIfAsked("mid-append");
        }
        if (error == 0 && ::fsync(out.get()) != 0)
            error = errno;
        // No torn line left behind for the next write to continue.
        if (error != 0 && ::ftruncate(out.get(), m_offset) == 0)
            ::fsync(out.get());
    }
    if (error != 0) {
        result.addNotice(cannotKeepNotice(writeFailedReason(m_folder, error)));
        return result;
    }
    m_offset += lines.size();
    m_count += runs.size();
    result.written = true;
    if (m_count > kBound + kSlack && trim() == 0)
        result.trimmed = true;
    return result;
}

// Keeps the version line and the newest kBound runs, by a rewrite (under the lock).
int HistoryFile::trim()
{
    QByteArray bytes;
    if (const int error = readFrom(m_file.get(), 0, bytes))
        return error;
    const qsizetype headerEnd = bytes.indexOf('\n') + 1;
    // Back from the end (a line break, under the lock) over kBound lines.
    qsizetype from = bytes.size();
    for (qsizetype kept = 0; kept < kBound && from > headerEnd; ++kept)
        from = bytes.lastIndexOf('\n', from - 2) + 1;
    return replaceWith(bytes.first(headerEnd) + bytes.sliced(from));
}

HistoryFile::Result HistoryFile::clear()
{
    Result result;
    if (!m_writable)
        return result;
    Fd lock;
    int error = takeLock(lock);
    if (error == 0)
        error = replaceWith(headerLine() + '\n');
    if (error != 0)
        result.addNotice(cannotKeepNotice(writeFailedReason(m_folder, error)));
    result.written = error == 0;
    return result;
}

// Writes the new content beside the file, syncs it and renames it into place.
int HistoryFile::replaceWith(const QByteArray &content)
{
    const QString temporary = path() + QLatin1String(".new");
    Fd fd(openFile(temporary, O_RDWR | O_CREAT | O_TRUNC));
    int error = fd.valid() ? writeAll(fd.get(), content.constData(), content.size()) : errno;
    if (error == 0 && ::fsync(fd.get()) != 0)
        error = errno;
    if (error == 0) {
        killHereIfAsked("before-rename");
        if (::rename(native(temporary).constData(), native(path()).constData()) != 0)
            error = errno;
    }
    if (error != 0) {
        ::unlink(native(temporary).constData());
        return error;
    }
    syncFolder(m_folder);
    // The new file, open already, is the one this copy has read.
    remember(std::move(fd), content.size(), content.count('\n') - 1);
    return 0;
}

} // namespace k04d::store
