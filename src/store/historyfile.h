#pragma once
#include "record/runrecord.h"

#include <QList>
#include <QString>
#include <sys/types.h>

namespace k04d::store {

// The history of finished runs in one folder, shared by every copy of the program
// the user runs: history.jsonl (runcodec.h), oldest run first.
//
// Safe against a kill at any instant and against two copies at once:
// - runs are appended as whole lines with O_APPEND and synced before append()
//   returns; a line cut off by a kill is left out and its bytes kept aside;
// - every rewrite (a new history, trimming) writes history.jsonl.new, syncs it
//   and renames it over the old file, so the old one stays whole until then;
// - writers take history.lock (flock) for each append or rewrite; the lock goes
//   with the process, so a killed copy never leaves it taken;
// - a damaged file is renamed aside, never deleted or overwritten.
class HistoryFile
{
public:
    // At least the newest kBound runs are kept; once kSlack more have gathered,
    // a rewrite takes the file back to kBound (so rewrites are rare).
    static constexpr qsizetype kBound = 10000;
    static constexpr qsizetype kSlack = 1000;

    // `folder` empty: there is no home to keep the history in.
    explicit HistoryFile(QString folder);

    QString path() const;
    // False once the folder proved unusable: nothing is written after that.
    bool writable() const { return m_writable; }

    struct Result {
        QList<RunRecord> runs; // load: all; otherwise the runs other copies added
        bool replaced = false; // someone rewrote the file: `runs` is all of it
        bool trimmed = false;  // append() took the file back to kBound runs
        bool written = false;  // append(), clear(): done and synced
        QString notice;        // for the learner, empty when there is nothing to tell
    };

    // Reads the history, making the folder first; puts a damaged file aside and
    // begins a new one, cuts off a torn last line.
    Result load();
    // Appends the runs durably, after reading on what other copies appended.
    Result append(const QList<RunRecord> &runs);
    // The runs other copies appended since the last read, without taking the
    // lock: a line still being written is left for the next time.
    Result readOn();
    // Begins an empty history (Forget all results).
    Result clear();

private:
    enum class Repair { No, Yes };
    Result readAll(Repair repair);
    Result catchUp(Repair repair);
    QString replaceWith(const QByteArray &content); // error reason, empty when done
    QString keepAside(const QString &kind, const QString &extension, const QByteArray *bytes);
    void remember(qint64 offset, qsizetype count);
    QString trim();

    QString m_folder;
    bool m_writable = false;
    // Where this copy has read to, and in which file (a rewrite makes a new one).
    qint64 m_offset = 0;
    dev_t m_device = 0;
    ino_t m_inode = 0;
    qsizetype m_count = 0; // runs in the file
};

} // namespace k04d::store
