#include "store/historyfile.h"

#include "store/runcodec.h"
#include "store/storenotice.h"

#include <QDateTime>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace k04d::store {

namespace {

const char kFileName[] = "history.jsonl";

// A file descriptor closed when it goes out of scope.
class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    Fd(Fd &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Fd &operator=(Fd &&other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

private:
    int m_fd;
};

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

int openFile(const QString &path, int flags, mode_t mode = 0600)
{
    int fd;
    do
        fd = ::open(native(path).constData(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t done = ::write(fd, data, static_cast<size_t>(size));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0) {
            if (done == 0)
                errno = EIO;
            return false;
        }
        data += done;
        size -= done;
    }
    return true;
}

// The bytes from `from` to the end, or nothing. (Through QFile, which reads to
// the end even while a writer adds to it.)
std::optional<QByteArray> readFrom(int fd, qint64 from)
{
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle)
        || !file.seek(from))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// Makes the folder and the folders above it, new ones private to the user as the
// base-directory rules ask; 0 or the error number.
int makeFolders(const QString &folder)
{
    const QByteArray path = native(folder);
    for (qsizetype slash = path.indexOf('/', 1);; slash = path.indexOf('/', slash + 1)) {
        const QByteArray part = slash < 0 ? path : path.left(slash);
        if (::mkdir(part.constData(), 0700) != 0 && errno != EEXIST)
            return errno;
        if (slash < 0)
            break;
    }
    struct stat status;
    if (::stat(path.constData(), &status) != 0)
        return errno;
    return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
}

// A rename is durable once the folder that holds it is synced.
void syncFolder(const QString &folder)
{
    const Fd fd(openFile(folder, O_RDONLY | O_DIRECTORY));
    if (fd.valid())
        ::fsync(fd.get());
}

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

// Renames without ever replacing what is at `to`.
bool renameNoReplace(const QString &from, const QString &to)
{
    if (::renameat2(AT_FDCWD, native(from).constData(), AT_FDCWD, native(to).constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without RENAME_NOREPLACE: a link never replaces either.
    if (::link(native(from).constData(), native(to).constData()) == 0)
        return ::unlink(native(from).constData()) == 0;
    return false;
}

// A history read whole: its runs and how its lines looked.
struct Reading {
    enum class Kind { Empty, Fine, Damaged, Newer } kind = Kind::Empty;
    QList<RunRecord> runs;
    QByteArray readable; // header and every line that could be read, each with its line break
    qint64 wholeEnd = 0; // up to the last line break
};

Reading readLines(const QByteArray &bytes)
{
    Reading reading;
    if (bytes.isEmpty())
        return reading;
    const qsizetype headerEnd = bytes.indexOf('\n');
    if (headerEnd < 0) {
        reading.kind = Reading::Kind::Damaged;
        return reading;
    }
    const int version = headerVersion(QByteArrayView(bytes).first(headerEnd));
    reading.kind = version == kHistoryVersion ? Reading::Kind::Fine
                   : version > kHistoryVersion ? Reading::Kind::Newer
                                               : Reading::Kind::Damaged;
    if (reading.kind != Reading::Kind::Fine)
        return reading;
    RunDecoder decoder;
    QList<QByteArrayView> readable{QByteArrayView(bytes).first(headerEnd)};
    qsizetype start = headerEnd + 1;
    for (qsizetype end = bytes.indexOf('\n', start); end >= 0; end = bytes.indexOf('\n', start)) {
        const QByteArrayView line = QByteArrayView(bytes).sliced(start, end - start);
        if (std::optional<RunRecord> run = decoder.decode(line)) {
            reading.runs.append(std::move(*run));
            readable.append(line);
        } else {
            reading.kind = Reading::Kind::Damaged;
        }
        start = end + 1;
    }
    reading.wholeEnd = start;
    // Only a damaged history is rewritten from the lines that could be read.
    if (reading.kind == Reading::Kind::Damaged)
        for (const QByteArrayView line : readable)
            reading.readable.append(line.data(), line.size()).append('\n');
    return reading;
}

} // namespace

HistoryFile::HistoryFile(QString folder) : m_folder(std::move(folder)) {}

QString HistoryFile::path() const
{
    return m_folder.isEmpty() ? QString() : m_folder + QLatin1Char('/') + QLatin1String(kFileName);
}

HistoryFile::Result HistoryFile::load()
{
    Result result;
    m_writable = false;
    if (m_folder.isEmpty()) {
        result.notice = cannotKeepNotice(noHomeReason());
        return result;
    }
    int error = makeFolders(m_folder);
    Fd lock;
    if (error == 0) {
        lock = Fd(openFile(m_folder + QLatin1String("/history.lock"), O_RDWR | O_CREAT));
        if (!lock.valid() || ::flock(lock.get(), LOCK_EX) != 0)
            error = errno;
    }
    m_writable = error == 0;
    // Without a folder to write in, what is there is still shown.
    result = readAll(m_writable ? Repair::Yes : Repair::No);
    if (!m_writable)
        result.notice = cannotKeepNotice(writeFailedReason(m_folder, error));
    return result;
}

// The whole file, with repairs when allowed (under the lock): a damaged or newer
// file is put aside and a new history begun, a torn last line cut off and kept.
HistoryFile::Result HistoryFile::readAll(Repair repair)
{
    Result result;
    result.replaced = true;
    struct stat status;
    const bool exists = ::stat(native(path()).constData(), &status) == 0;
    if (!exists && errno != ENOENT) {
        const int error = errno;
        result.notice = cannotKeepNotice(writeFailedReason(m_folder, error));
        m_writable = false;
        return result;
    }
    std::optional<QByteArray> bytes;
    if (exists && S_ISREG(status.st_mode)) {
        const Fd fd(openFile(path(), O_RDONLY));
        if (fd.valid())
            bytes = readFrom(fd.get(), 0);
    }
    Reading reading = exists && bytes ? readLines(*bytes) : Reading{};
    if (exists && !bytes)
        reading.kind = Reading::Kind::Damaged; // a folder in its place, or unreadable
    result.runs = reading.runs;
    if (repair == Repair::No) {
        remember(reading.wholeEnd, reading.runs.size());
        return result;
    }

    QString problem;
    switch (reading.kind) {
    case Reading::Kind::Empty:
        problem = replaceWith(headerLine() + '\n');
        break;
    case Reading::Kind::Newer:
    case Reading::Kind::Damaged: {
        const QString keptAs = keepAside(QStringLiteral("damaged"), QStringLiteral(".jsonl"), nullptr);
        if (keptAs.isEmpty()) {
            problem = writeFailedReason(m_folder, errno);
            break;
        }
        result.notice = reading.kind == Reading::Kind::Newer ? newerNotice(keptAs) : damagedNotice(path(), keptAs);
        // The runs that could be read begin the new history.
        problem = replaceWith(reading.readable.isEmpty() ? headerLine() + '\n' : reading.readable);
        break;
    }
    case Reading::Kind::Fine:
        remember(reading.wholeEnd, reading.runs.size());
        if (reading.wholeEnd < bytes->size()) {
            const QByteArray torn = bytes->sliced(reading.wholeEnd);
            const QString keptIn = keepAside(QStringLiteral("torn"), QStringLiteral(".txt"), &torn);
            if (keptIn.isEmpty() || ::truncate(native(path()).constData(), reading.wholeEnd) != 0) {
                problem = writeFailedReason(m_folder, errno);
                break;
            }
            result.notice = tornNotice(keptIn);
            const Fd fd(openFile(path(), O_WRONLY));
            if (fd.valid())
                ::fsync(fd.get());
        }
        break;
    }
    if (!problem.isEmpty()) {
        m_writable = false;
        // A file already put aside is still named.
        const QString cannotKeep = cannotKeepNotice(problem);
        result.notice = result.notice.isEmpty() ? cannotKeep : result.notice + QLatin1Char('\n') + cannotKeep;
    }
    return result;
}

void HistoryFile::remember(qint64 offset, qsizetype count)
{
    struct stat status;
    if (::stat(native(path()).constData(), &status) == 0) {
        m_device = status.st_dev;
        m_inode = status.st_ino;
    }
    m_offset = offset;
    m_count = count;
}

// Writes the new content beside the file, syncs it and renames it into place.
QString HistoryFile::replaceWith(const QByteArray &content)
{
    const QString temporary = path() + QLatin1String(".new");
    {
        const Fd fd(openFile(temporary, O_WRONLY | O_CREAT | O_TRUNC));
        if (!fd.valid() || !writeAll(fd.get(), content.constData(), content.size()) || ::fsync(fd.get()) != 0) {
            const int error = errno;
            ::unlink(native(temporary).constData());
            return writeFailedReason(m_folder, error);
        }
    }
    killHereIfAsked("before-rename");
    if (::rename(native(temporary).constData(), native(path()).constData()) != 0) {
        const int error = errno;
        ::unlink(native(temporary).constData());
        return writeFailedReason(m_folder, error);
    }
    syncFolder(m_folder);
    remember(content.size(), content.count('\n') - 1);
    return {};
}

// Renames the history aside (or, given bytes, writes them to a new file) under a
// name with the time that is not yet taken; the new path, empty on failure.
QString HistoryFile::keepAside(const QString &kind, const QString &extension, const QByteArray *bytes)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    for (int number = 1; number < 100; ++number) {
        const QString name = QStringLiteral("%1/history-%2-%3%4%5")
                                 .arg(m_folder, kind, stamp,
                                      number == 1 ? QString() : QStringLiteral("-%1").arg(number), extension);
        if (!bytes) {
            if (renameNoReplace(path(), name)) {
                syncFolder(m_folder);
                return name;
            }
        } else {
            const Fd fd(openFile(name, O_WRONLY | O_CREAT | O_EXCL));
            if (fd.valid()) {
                if (!writeAll(fd.get(), bytes->constData(), bytes->size()) || ::fsync(fd.get()) != 0)
                    return {};
                syncFolder(m_folder);
                return name;
            }
        }
        if (errno != EEXIST)
            return {};
    }
    return {};
}

// Reads on from where this copy stopped. A rewrite by another copy (a new inode,
// a shorter file) means reading it all again.
HistoryFile::Result HistoryFile::catchUp(Repair repair)
{
    struct stat status;
    if (::stat(native(path()).constData(), &status) != 0 || status.st_dev != m_device
        || status.st_ino != m_inode || status.st_size < m_offset)
        return readAll(repair);
    Result result;
    if (status.st_size == m_offset)
        return result;
    const Fd fd(openFile(path(), repair == Repair::Yes ? O_RDWR : O_RDONLY));
    const std::optional<QByteArray> bytes = fd.valid() ? readFrom(fd.get(), m_offset) : std::nullopt;
    if (!bytes)
        return result;
    const qsizetype wholeEnd = bytes->lastIndexOf('\n') + 1;
    RunDecoder decoder;
    for (qsizetype start = 0; start < wholeEnd;) {
        const qsizetype end = bytes->indexOf('\n', start);
        if (const std::optional<RunRecord> run = decoder.decode(QByteArrayView(*bytes).sliced(start, end - start)))
            result.runs.append(*run);
        start = end + 1;
    }
    m_offset += wholeEnd;
    m_count += result.runs.size();
    // Under the lock no copy is writing: bytes after the last line break are what
    // a killed copy left.
    if (repair == Repair::Yes && wholeEnd < bytes->size()) {
        const QByteArray torn = bytes->sliced(wholeEnd);
        const QString keptIn = keepAside(QStringLiteral("torn"), QStringLiteral(".txt"), &torn);
        if (!keptIn.isEmpty() && ::ftruncate(fd.get(), m_offset) == 0 && ::fsync(fd.get()) == 0)
            result.notice = tornNotice(keptIn);
    }
    return result;
}

HistoryFile::Result HistoryFile::readOn()
{
    if (m_folder.isEmpty())
        return {};
    return catchUp(Repair::No);
}

HistoryFile::Result HistoryFile::append(const QList<RunRecord> &runs)
{
    if (!m_writable)
        return {};
    const Fd lock(openFile(m_folder + QLatin1String("/history.lock"), O_RDWR | O_CREAT));
    if (!lock.valid() || ::flock(lock.get(), LOCK_EX) != 0) {
        Result result;
        result.notice = cannotKeepNotice(writeFailedReason(m_folder, errno));
        return result;
    }
    Result result = catchUp(Repair::Yes);
    if (!m_writable)
        return result;
    QByteArray lines;
    for (const RunRecord &run : runs)
        lines.append(encodeRun(run)).append('\n');
    const Fd fd(openFile(path(), O_WRONLY | O_APPEND));
    const qint64 first = killAskedAt("mid-append") ? lines.size() / 2 : lines.size();
    bool done = fd.valid() && writeAll(fd.get(), lines.constData(), first);
    if (done && first < lines.size()) {
        ::fsync(fd.get());
        killHereIfAsked("mid-append");
    }
    done = done && ::fsync(fd.get()) == 0;
    if (!done) {
        const int error = errno;
        // No torn line left behind for the next write to continue.
        if (fd.valid()) {
            (void)::ftruncate(fd.get(), m_offset);
            ::fsync(fd.get());
        }
        result.notice = cannotKeepNotice(writeFailedReason(m_folder, error));
        return result;
    }
    m_offset += lines.size();
    m_count += runs.size();
    result.written = true;
    if (m_count > kBound + kSlack && trim().isEmpty())
        result.trimmed = true;
    return result;
}

// Keeps the header and the newest kBound runs, by a rewrite (under the lock).
QString HistoryFile::trim()
{
    const Fd fd(openFile(path(), O_RDONLY));
    const std::optional<QByteArray> bytes = fd.valid() ? readFrom(fd.get(), 0) : std::nullopt;
    if (!bytes)
        return writeFailedReason(m_folder, errno);
    const qsizetype headerEnd = bytes->indexOf('\n') + 1;
    // Back from the end (a line break, under the lock) over kBound lines.
    qsizetype from = bytes->size();
    for (qsizetype kept = 0; kept < kBound && from > headerEnd; ++kept)
        from = bytes->lastIndexOf('\n', from - 2) + 1;
    return replaceWith(bytes->first(headerEnd) + bytes->sliced(from));
}

HistoryFile::Result HistoryFile::clear()
{
    Result result;
    if (!m_writable)
        return result;
    const Fd lock(openFile(m_folder + QLatin1String("/history.lock"), O_RDWR | O_CREAT));
    if (!lock.valid() || ::flock(lock.get(), LOCK_EX) != 0) {
        result.notice = cannotKeepNotice(writeFailedReason(m_folder, errno));
        return result;
    }
    const QString problem = replaceWith(headerLine() + '\n');
    if (!problem.isEmpty())
        result.notice = cannotKeepNotice(problem);
    result.written = problem.isEmpty();
    return result;
}

} // namespace k04d::store
