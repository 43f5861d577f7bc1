#include "store/storenotice.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

namespace k04d::store {

namespace {

// The texts of the kept history, translated in the context "History".
const char *const kDamaged = QT_TRANSLATE_NOOP(
    "History", "Some of your earlier results could not be read: the file %1 is damaged. It has been kept unchanged as %2, "
               "and a new history has begun with the results that could still be read.");
const char *const kNewer = QT_TRANSLATE_NOOP(
    "History", "Your earlier results were kept by a newer version of Kvatoli 04, which this version cannot read. "
               "The file has been kept unchanged as %1, and a new history has begun.");
const char *const kTorn = QT_TRANSLATE_NOOP(
    "History", "The last result written before the program was interrupted was incomplete and has been left out; "
               "all earlier results are here. What remained of it is kept in %1.");
// %1: a reason, such as "the disk holding /home/anna/.local/state/kvatoli04 is full".
const char *const kCannotKeep = QT_TRANSLATE_NOOP(
    "History", "Your results cannot be kept after the program ends: %1. Until then they are shown here.");
const char *const kNoHome = QT_TRANSLATE_NOOP("History", "there is no home folder (HOME is not set)");
const char *const kReadOnly = QT_TRANSLATE_NOOP("History", "the folder %1 cannot be written to");
const char *const kFull = QT_TRANSLATE_NOOP("History", "the disk holding %1 is full");

QString inLearnersLanguage(const char *text)
{
    return QCoreApplication::translate("History", text);
}

} // namespace

QString damagedNotice(const QString &path, const QString &keptAs)
{
    return inLearnersLanguage(kDamaged).arg(path, keptAs);
}

QString newerNotice(const QString &keptAs)
{
    return inLearnersLanguage(kNewer).arg(keptAs);
}

QString tornNotice(const QString &keptIn)
{
    return inLearnersLanguage(kTorn).arg(keptIn);
}

QString cannotKeepNotice(const QString &why)
{
    return inLearnersLanguage(kCannotKeep).arg(why);
}

QString noHomeReason()
{
    return inLearnersLanguage(kNoHome);
}

QString writeFailedReason(const QString &folder, int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
        return inLearnersLanguage(kReadOnly).arg(folder);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return inLearnersLanguage(kFull).arg(folder);
    default:
        return QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(error)));
    }
}

} // namespace k04d::store
