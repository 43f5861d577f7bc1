/*
 * Keeps bytes, or a whole file, beside the history under a name that no existing file has: one
 * stamped to the second, then numbered. keepBytesAside creates its file exclusively, then writes
 * and syncs it; moveAside renames without replacing. Both share the name search, and after each
 * success the folder is synced, so that the new name itself survives a kill. forgetKeptAside
 * removes such a copy again when the bytes stayed where they were.
 */
#include "store/keptaside.h"

#include "store/durablefiles.h"

#include <QDateTime>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace k04d::store {

namespace {

// Tries the names of this second in turn until `keep` finds one free (EEXIST: taken).
template<typename Keep>
KeptAside keepUnderAFreeName(const QString &folder, const QString &kind, const QString &extension, Keep keep)
{
    // Local time to the second; two keepings within the same second are told apart by the number
    // added below.
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    for (int number = 1; number < 100; ++number) {
        const QString name = QStringLiteral("%1/history-%2-%3%4%5")
                                 .arg(folder, kind, stamp,
                                      number == 1 ? QString() : QStringLiteral("-%1").arg(number), extension);
        const int error = keep(name);
        if (error == 0) {
            syncFolder(folder);
            return {.path = name, .error = 0};
        }
        // Any error but a taken name ends the search at once, with that error.
        if (error != EEXIST)
            return {.path = {}, .error = error};
    }
    // All 99 names for this second were taken.
    return {.path = {}, .error = EEXIST};
}

} // namespace

KeptAside keepBytesAside(const QString &folder, const QString &kind, const QString &extension, const QByteArray &bytes)
{
    return keepUnderAFreeName(folder, kind, extension, [&bytes](const QString &name) {
        Fd fd(openFile(name, O_WRONLY | O_CREAT | O_EXCL));
        if (!fd.valid())
            return errno;
        int error = writeAll(fd.get(), bytes.constData(), bytes.size());
        if (error == 0 && ::fsync(fd.get()) != 0)
            error = errno;
        if (error != 0) {
            // The descriptor is closed before the partial file is unlinked; the error returned is
            // the write's or the sync's, never the unlink's.
            fd = Fd();
            ::unlink(native(name).constData());
        }
        return error;
    });
}

KeptAside moveAside(const QString &folder, const QString &path, const QString &kind, const QString &extension)
{
    return keepUnderAFreeName(folder, kind, extension,
                              [&path](const QString &name) { return renameNoReplace(path, name); });
}

void forgetKeptAside(const QString &folder, const QString &path)
{
    // The folder is synced only when something was actually removed.
    if (::unlink(native(path).constData()) == 0)
        syncFolder(folder);
}

} // namespace k04d::store
