#include "support/unwritableplace.h"

#include "support/othercopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace k04d::test {

namespace {

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// Whether the user nobody can run this test binary: every folder above it searchable, up to
// the root, the file readable.
bool binaryOpenToEveryone()
{
    QString path = QCoreApplication::applicationFilePath();
    struct stat status;
    if (::stat(native(path).constData(), &status) != 0 || (status.st_mode & (S_IROTH | S_IXOTH)) != (S_IROTH | S_IXOTH))
        return false;
    // The root too: a chroot's root may be a folder made private to its owner.
    for (path = QFileInfo(path).path();; path = QFileInfo(path).path()) {
        if (::stat(native(path).constData(), &status) != 0 || !(status.st_mode & S_IXOTH))
            return false;
        if (path == QLatin1String("/"))
            return true;
    }
}

// A mount namespace of this process's own, once: mounts made after it stay here.
QString privateMounts()
{
    static const QString problem = [] {
        if (::unshare(CLONE_NEWNS) != 0)
            return systemError("unshare(CLONE_NEWNS)");
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return systemError("making the mounts private");
        return QString();
    }();
    return problem;
}

} // namespace

UnwritablePlace::UnwritablePlace(Kind kind, const QString &folder) : m_kind(kind), m_folder(folder)
{
    if (kind == Kind::ReadOnlyFolder) {
        m_asNobody = ::geteuid() == 0;
        if (m_asNobody && !binaryOpenToEveryone())
            m_unavailable = QStringLiteral("the user nobody cannot run the test binary (a folder above it is closed)");
    } else {
        m_unavailable = privateMounts();
        const QString mountPoint = QFileInfo(folder).path();
        if (m_unavailable.isEmpty() && !QDir().mkpath(mountPoint))
            m_unavailable = QStringLiteral("cannot make ") + mountPoint;
        // 16 pages: the history and the files kept aside fit, and filling it takes no time.
        if (m_unavailable.isEmpty()
            && ::mount("tmpfs", native(mountPoint).constData(), "tmpfs", 0, "size=64k,mode=0700") != 0)
            m_unavailable = systemError("mounting a tmpfs");
        if (m_unavailable.isEmpty())
            m_mountPoint = mountPoint;
    }
    if (m_unavailable.isEmpty())
        QDir().mkpath(folder);
}

UnwritablePlace::~UnwritablePlace()
{
    if (!m_mountPoint.isEmpty())
        ::umount2(native(m_mountPoint).constData(), MNT_DETACH);
    else if (m_kind == Kind::ReadOnlyFolder)
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void UnwritablePlace::handOver()
{
    if (!m_asNobody)
        return;
    // The folders above it open to be passed through, the history's own to nobody.
    const QString base = QFileInfo(m_folder).path();
    for (QString above = QFileInfo(base).path(); above != QLatin1String("/"); above = QFileInfo(above).path()) {
        struct stat status;
        if (::stat(native(above).constData(), &status) == 0 && !(status.st_mode & S_IXOTH))
            ::chmod(native(above).constData(), (status.st_mode & 07777) | S_IXOTH);
    }
    QStringList paths{base};
    for (QDirIterator it(base, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
         it.hasNext();)
        paths.append(it.next());
    for (const QString &path : std::as_const(paths))
        if (::lchown(native(path).constData(), nobodyUser(), nobodyGroup()) != 0)
            qWarning("cannot give %s to nobody: %s", native(path).constData(), std::strerror(errno));
}

void UnwritablePlace::shut()
{
    if (m_kind == Kind::ReadOnlyFolder) {
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                            | QFile::ReadOther | QFile::ExeOther);
        return;
    }
    // Every page of the tmpfs taken: a new file can be made, but nothing written in it.
    const QByteArray filler = native(m_mountPoint + QStringLiteral("/filler"));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    const QByteArray page(4096, 'x');
    while (fd >= 0 && ::write(fd, page.constData(), page.size()) > 0) {
    }
    if (fd >= 0)
        ::close(fd);
}

QString UnwritablePlace::reason() const
{
    return m_kind == Kind::ReadOnlyFolder ? QStringLiteral("the folder %1 cannot be written to").arg(m_folder)
                                          : QStringLiteral("the disk holding %1 is full").arg(m_folder);
}

} // namespace k04d::test
