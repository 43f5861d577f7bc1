#pragma once
#include "classview/learnerfile.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace k04d {

// The learners' files of a class, as a teacher collects them in one folder:
// the CSV files Results saves and the history files themselves (*.csv,
// *.jsonl, in any case), one file per learner. Folders inside it are not
// read, nor hidden files, nor anything but plain files.
struct ClassFolder {
    QString path;          // absolute
    bool readable = false; // the folder is there and could be listed
    QList<LearnerFile> files; // by file name

    qsizetype learnerCount() const;
    qsizetype skippedCount() const;
};

// `languages`: every language Results may have saved a file in ("en", "de", "hu").
// Each file is read on its own; one that cannot be read is listed with the reason.
ClassFolder readClassFolder(const QString &folder, const QStringList &languages);

} // namespace k04d
