#pragma once
#include <QString>

namespace k04d::store {

// What the learner reads in the Results window when the kept history could not
// do its work, in the learner's language. Paths are shown as they are.

// A history that could not be read at all was kept aside under `keptAs`.
QString damagedNotice(const QString &path, const QString &keptAs);
// Lines of the history that could not be read were left out; they are kept in `keptIn`.
QString damagedLinesNotice(const QString &path, const QString &keptIn);
// Lines of the history that could not be read were left out; they stay in it, as
// they could not be kept apart: `why` (one of the reasons below).
QString damagedLinesStayNotice(const QString &path, const QString &why);
// A history of a later format was kept aside under `keptAs`.
QString newerNotice(const QString &keptAs);
// The last line, cut off by an interruption, was left out; its bytes are in `keptIn`.
QString tornNotice(const QString &keptIn);
// The same, when its bytes could not be kept: `why`.
QString tornNotKeptNotice(const QString &why);
// Nothing is kept after the program ends: `why` (one of the reasons below).
QString cannotKeepNotice(const QString &why);

QString noHomeReason();
// Why writing in `folder` (or a file in it) failed with the system's error number.
QString writeFailedReason(const QString &folder, int error);

} // namespace k04d::store
