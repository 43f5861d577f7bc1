#include "store/durablefiles.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace k04d::store {

Fd::~Fd()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

int openFile(const QString &path, int flags, mode_t mode)
{
    int fd;
    do
        fd = ::open(native(path).constData(), flags | O_CLOEXEC, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

int writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t done = ::write(fd, data, static_cast<size_t>(size));
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return errno;
        if (done == 0)
            return EIO;
        data += done;
        size -= done;
    }
    return 0;
}

int readFrom(int fd, qint64 from, QByteArray &bytes)
{
    struct stat status;
    if (::fstat(fd, &status) != 0)
        return errno;
    // Room for what is there now; a writer adding more makes the loop read on.
    bytes.resize(std::max<qint64>(status.st_size - from, 0) + 1);
    qsizetype have = 0;
    for (;;) {
        if (have == bytes.size())
            bytes.resize(bytes.size() * 2);
        const ssize_t done = ::pread(fd, bytes.data() + have, static_cast<size_t>(bytes.size() - have), from + have);
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return errno;
        if (done == 0)
            break;
        have += done;
    }
    bytes.truncate(have);
    return 0;
}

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

void syncFolder(const QString &folder)
{
    const Fd fd(openFile(folder, O_RDONLY | O_DIRECTORY));
    if (fd.valid())
        ::fsync(fd.get());
}

int renameNoReplace(const QString &from, const QString &to)
{
    if (::renameat2(AT_FDCWD, native(from).constData(), AT_FDCWD, native(to).constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without RENAME_NOREPLACE: a link never replaces either.
    if (::link(native(from).constData(), native(to).constData()) != 0 || ::unlink(native(from).constData()) != 0)
        return errno;
    return 0;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace k04d::store
