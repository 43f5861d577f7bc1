#pragma once
#include <QString>

namespace k04d::store {

// What the learner reads in the Results window when the kept history could not
// do its work, in the learner's language. Paths are shown as they are.

// A history that could not be read was kept aside under `keptAs`.
QString damagedNotice(const QString &path, const QString &keptAs);
// A history of a later format was kept aside under `keptAs`.
QString newerNotice(const QString &keptAs);
// The last line, cut off by an interruption, was left out; its bytes are in `keptIn`.
QString tornNotice(const QString &keptIn);
// Nothing is kept after the program ends: `why` (one of the reasons below).
QString cannotKeepNotice(const QString &why);

QString noHomeReason();
// Why writing in `folder` (or a file in it) failed with the system's error number.
QString writeFailedReason(const QString &folder, int error);

} // namespace k04d::store
