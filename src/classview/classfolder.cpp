#include "classview/classfolder.h"

#include <QDir>
#include <QHash>

namespace k04d {

qsizetype ClassFolder::learnerCount() const
{
    return files.size() - skippedCount();
}

qsizetype ClassFolder::skippedCount() const
{
    return std::count_if(files.cbegin(), files.cend(), [](const LearnerFile &file) { return file.skipped(); });
}

ClassFolder readClassFolder(const QString &folder, const QStringList &languages)
{
    ClassFolder read;
    const QDir dir(folder);
    read.path = dir.absolutePath();
    read.readable = dir.exists() && dir.isReadable();
    if (!read.readable)
        return read;
    // Plain files only: a pipe or a device of that name would never end.
    const QFileInfoList entries = dir.entryInfoList({QStringLiteral("*.csv"), QStringLiteral("*.jsonl")},
                                                    QDir::Files, QDir::Name | QDir::IgnoreCase);
    const QList<SavedTexts> texts = savedTextsOf(languages);
    for (const QFileInfo &entry : entries)
        if (entry.isFile())
            read.files.append(readLearnerFile(entry.absoluteFilePath(), texts));
    // Two files of one name (anna.csv, anna.jsonl) are two learners: each is then named by its whole file name.
    QHash<QString, int> named;
    for (const LearnerFile &file : read.files)
        ++named[file.learner];
    for (LearnerFile &file : read.files)
        if (named.value(file.learner) > 1)
            file.learner = file.fileName;
    return read;
}

} // namespace k04d
