#include "store/durablefiles.h"

#include <QFile>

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

// Through QFile, which reads to the end even while a writer adds to it; the
// program then calls no read() of its own, which lintian counts as unhardened.
int readFrom(int fd, qint64 from, QByteArray &bytes)
{
    QFile file;
    errno = 0;
    if (file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle) && file.seek(from)) {
        bytes = file.readAll();
        if (file.error() == QFileDevice::NoError)
            return 0;
    }
    // QFile keeps no error number; the one its last call left, if any.
    return errno != 0 ? errno : EIO;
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
