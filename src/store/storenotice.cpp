/*
 * Turns the states of the kept history into sentences for the learner, in the language currently
 * in use. Each text is marked with QT_TRANSLATE_NOOP under the context "History" so translation
 * tools collect it, and it is looked up under that same context only when a notice is built, so a
 * language switched at run time shows. The notices take paths or a reason as placeholders, and the
 * reasons made here (no home folder, a failed write) are the texts meant for the `why`
 * placeholders of the other notices.
 */
#include "store/storenotice.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

namespace k04d::store {

namespace {

// The texts of the kept history, translated in the context "History".
const char *const kDamaged = QT_TRANSLATE_NOOP(
    "History", "Your earlier results could not be read: the file %1 is damaged. It has been kept unchanged as %2, "
               "and a new history has begun.");
const char *const kDamagedLines = QT_TRANSLATE_NOOP(
    "History", "Not all of your earlier results could be read: the file %1 is damaged in places. The damaged lines "
               "have been left out and kept unchanged in %2; every result that could be read is here.");
// %2: a reason, as for kCannotKeep.
const char *const kDamagedLinesStay = QT_TRANSLATE_NOOP(
    "History", "Not all of your earlier results could be read: the file %1 is damaged in places. The damaged lines "
               "have been left out; every result that could be read is here. The damaged lines stay in the file, "
               "as they could not be kept apart: %2.");
const char *const kNewer = QT_TRANSLATE_NOOP(
    "History", "Your earlier results were kept by a newer version of Kvatoli 04, which this version cannot read. "
               "The file has been kept unchanged as %1, and a new history has begun.");
const char *const kTorn = QT_TRANSLATE_NOOP(
    "History", "The last result written before the program was interrupted was incomplete and has been left out; "
               "all earlier results are here. What remained of it is kept in %1.");
const char *const kTornNotKept = QT_TRANSLATE_NOOP(
    "History", "The last result written before the program was interrupted was incomplete and has been left out; "
               "all earlier results are here. What remained of it could not be kept: %1.");
// %1: a reason, such as "the disk holding /home/anna/.local/state/kvatoli04 is full".
const char *const kCannotKeep = QT_TRANSLATE_NOOP(
    "History", "Your results cannot be kept after the program ends: %1. Until then they are shown here.");
const char *const kNoHome = QT_TRANSLATE_NOOP("History", "there is no home folder (HOME is not set)");
const char *const kReadOnly = QT_TRANSLATE_NOOP("History", "the folder %1 cannot be written to");
const char *const kFull = QT_TRANSLATE_NOOP("History", "the disk holding %1 is full");

// QCoreApplication::translate must get the same context as the marks above. With no translation
// loaded, it returns the English text unchanged.
QString inLearnersLanguage(const char *text)
{
    return QCoreApplication::translate("History", text);
}

} // namespace

QString damagedNotice(const QString &path, const QString &keptAs)
{
    // The two-argument arg() fills %1 and %2 in one pass, so a path that itself holds "%2" is
    // shown as it is and not filled in again.
    return inLearnersLanguage(kDamaged).arg(path, keptAs);
}

QString newerNotice(const QString &keptAs)
{
    return inLearnersLanguage(kNewer).arg(keptAs);
}

QString damagedLinesNotice(const QString &path, const QString &keptIn)
{
    return inLearnersLanguage(kDamagedLines).arg(path, keptIn);
}

QString damagedLinesStayNotice(const QString &path, const QString &why)
{
    return inLearnersLanguage(kDamagedLinesStay).arg(path, why);
}

QString tornNotice(const QString &keptIn)
{
    return inLearnersLanguage(kTorn).arg(keptIn);
}

QString tornNotKeptNotice(const QString &why)
{
    return inLearnersLanguage(kTornNotKept).arg(why);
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
    Q_ASSERT(error != 0); // the text of no error ("Success") is never a reason
    // Error numbers are sorted into two plain reasons: a folder that refuses writes (permission,
    // read-only file system) or a disk that is full (no space, quota, file too large). For
    // example, ENOSPC with folder /x gives the "full" text naming /x.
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
        // Any other error shows the folder and the system's own message for the number, decoded
        // from the local 8-bit encoding and not translated here.
        return QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(error)));
    }
}

} // namespace k04d::store
