#pragma once
#include "record/runrecord.h"
#include "store/durablefiles.h"

#include <QList>
#include <QString>

namespace k04d::store {

struct HistoryLines;

// The history of finished runs in one folder, shared by every copy of the program
// the user runs: history.jsonl (runcodec.h), oldest run first.
//
// Safe against a kill at any instant and against two copies at once:
// - runs are appended as whole lines with O_APPEND, right after a whole line,
//   and synced before append() returns; a line cut off by a kill is cut off the
//   file before anything is appended, its bytes kept aside where a file can be made;
// - every rewrite (a new history, trimming, a repair) writes history.jsonl.new,
//   syncs it and renames it over the old file, so the old one stays whole until then;
// - writers take history.lock (flock) for each append or rewrite; the lock goes
//   with the process, so a killed copy never leaves it taken;
// - what cannot be read costs only its own bytes: damaged lines are kept aside
//   and left out, the rest is kept; a file that cannot be read at all is renamed
//   aside. Nothing damaged is deleted or overwritten unless its bytes are kept.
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

        // Adds a notice after those already given, each said once.
        void addNotice(const QString &more);
    };

    // Reads the history, making the folder first, and repairs what it can (above).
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
    int takeLock(Fd &lock) const;
    Result readAll(Repair repair);
    Result catchUp(Repair repair);
    // Repairs under the lock (historyrecovery.cpp); each returns 0, or the error
    // number that leaves the file unwritable.
    int setAside(bool newer, Result &result);
    int leaveOutDamagedLines(Fd file, const HistoryLines &lines, Result &result);
    int cutTornTail(const QByteArray &torn, Result &result);
    int replaceWith(const QByteArray &content);
    bool isTheFileRead(int fd) const;
    bool endsWhereRead(int fd) const;
    void remember(Fd file, qint64 offset, qsizetype count);
    int trim();
    void failed(int error, Result &result);

    QString m_folder;
    bool m_writable = false;
    // The file this copy has read, kept open: while it is, no other file can
    // have its inode number, so a file of another inode at the path is a rewrite.
    Fd m_file;
    qint64 m_offset = 0;   // read up to here, just after a line break
    qsizetype m_count = 0; // runs in the file
};

} // namespace k04d::store
