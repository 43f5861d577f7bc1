#pragma once
#include <QByteArray>
#include <QString>

#include <sys/stat.h>
#include <sys/types.h>
#include <utility>

namespace k04d::store {

// The few file operations the history is built from, with the system's error
// number returned (0 when done) rather than left in errno for a later call to
// overwrite.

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
    ~Fd();
    int get() const { return m_fd; }
    bool valid() const { return m_fd >= 0; }

private:
    int m_fd;
};

QByteArray native(const QString &path);
// A descriptor (close-on-exec), or -1 with errno set.
int openFile(const QString &path, int flags, mode_t mode = 0600);
int writeAll(int fd, const char *data, qint64 size);
// The bytes from `from` to the end, as far as the file reaches while it is read.
int readFrom(int fd, qint64 from, QByteArray &bytes);
// Makes the folder and the folders above it, new ones private to the user as the
// base-directory rules ask.
int makeFolders(const QString &folder);
// A rename is durable once the folder that holds it is synced.
void syncFolder(const QString &folder);
// Renames without ever replacing what is at `to`.
int renameNoReplace(const QString &from, const QString &to);
bool sameFile(const struct stat &a, const struct stat &b);

} // namespace k04d::store
