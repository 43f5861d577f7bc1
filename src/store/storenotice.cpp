#include "store/storenotice.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

namespace k04d::store {

namespace {
QString tr(const char *text)
{
    return QCoreApplication::translate("History", text);
}
} // namespace

QString damagedNotice(const QString &path, const QString &keptAs)
{
    // %1: the history file, %2: the name it was kept under.
    return tr("Your earlier results could not be read: the file %1 is damaged. It has been kept unchanged "
              "as %2, and a new history has begun with the results that could still be read.")
        .arg(path, keptAs);
}

QString newerNotice(const QString &keptAs)
{
    return tr("Your earlier results were kept by a newer version of Kvatoli 04, which this version cannot "
              "read. The file has been kept unchanged as %1, and a new history has begun.")
        .arg(keptAs);
}

QString tornNotice(const QString &keptIn)
{
    return tr("The last result written before the program was interrupted was incomplete and has been left "
              "out; all earlier results are here. What remained of it is kept in %1.")
        .arg(keptIn);
}

QString cannotKeepNotice(const QString &why)
{
    // %1: a reason, such as "the disk holding /home/anna/.local/state is full".
    return tr("Your results cannot be kept after the program ends: %1. Until then they are shown here.").arg(why);
}

QString noHomeReason()
{
    return tr("there is no home folder (HOME is not set)");
}

QString writeFailedReason(const QString &folder, int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return tr("the folder %1 cannot be written to").arg(folder);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return tr("the disk holding %1 is full").arg(folder);
    default:
        return QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(error)));
    }
}

} // namespace k04d::store
