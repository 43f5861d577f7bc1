#pragma once
#include <QByteArray>
#include <QString>

namespace k04d::store {

// What the history cannot use is kept beside it, never overwritten and never
// deleted: history-KIND-TIME.EXTENSION in its folder (-2, -3… when the name is taken).
struct KeptAside {
    QString path; // empty when nothing could be kept
    int error = 0; // the system's error number when nothing could be kept
};

// Writes the bytes to a new file aside and syncs it. A file that could not be
// written whole is removed, so that no empty or partial copy is left behind.
KeptAside keepBytesAside(const QString &folder, const QString &kind, const QString &extension, const QByteArray &bytes);
// Renames `path` aside, as it is.
KeptAside moveAside(const QString &folder, const QString &path, const QString &kind, const QString &extension);
// Removes a copy kept aside that turned out not to be needed (the bytes stayed where they were).
void forgetKeptAside(const QString &folder, const QString &path);

} // namespace k04d::store
