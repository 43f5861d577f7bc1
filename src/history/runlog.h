#pragma once
#include "record/reviewboxes.h"
#include "record/runrecord.h"

#include "store/historyfile.h"

#include <QObject>
#include <future>
#include <optional>
#include <memory>

namespace k04d {

// The finished runs the program knows of, oldest first, and the mistakes that
// wait in each exercise window and variant. One per program; the windows add
// to it through their recorder, the Results window reads it.
//
// The runs are kept from one start to the next in the history file of the user
// (store/historyfile.h), shared with any other copy of the program running at
// the same time. Start-up does not read it: the main menu asks for load() once it
// is painted, which reads it on a thread of its own; the first question for the
// runs or the waiting mistakes reads it, or waits for that reading, if it has not
// finished yet.
class RunLog : public QObject
{
    Q_OBJECT
public:
    static RunLog &instance();
    ~RunLog() override;

    // Keeps a finished run and updates the waiting mistakes of its window and variant.
    // The run is written and synced to the history before added() is emitted.
    void add(const RunRecord &record);
    const QList<RunRecord> &runs() const;
    // The items a practise run of this window and variant would ask today:
    // those due (record/reviewboxes.h); the runs another copy of the program
    // added since are read first (refresh()).
    QList<MissedItem> waiting(Exercise exercise, bool plus) const;
    // The boxes of this window and variant after the runs known now.
    const ReviewSet &reviewSet(Exercise exercise, bool plus) const;
    // The history has been read (or nothing was kept): asking for the runs does not wait.
    bool isRead() const { return m_loaded && !m_reading.valid(); }
    // Forgets every run and every waiting mistake, in the history too ("Forget all results").
    void clear();

    // What the kept history could not do (a damaged file set aside, a folder that
    // cannot be written), in the learner's language; empty when all is well.
    // The Results window shows it; nothing else does.
    QString notice() const { return m_notice; }
    void setNotice(const QString &notice);

    // Reads the kept history on a thread unless it has been read; emits reloaded()
    // when the runs are here.
    void load();
    // Reads the runs another copy of the program added since the last read: added()
    // for each, or reloaded() when that copy rewrote the history. The Results
    // window asks for this when it is shown.
    void refresh();
    // Keeps the history in `folder` from now on, read on the next question; empty
    // keeps nothing. The program uses the standard place (store/keptplaces.h);
    // tests use a folder of their own.
    void keepIn(const QString &folder);

signals:
    void added(const k04d::RunRecord &record);
    void cleared();
    void noticeChanged();
    // runs() changed other than at its end: read it again.
    void reloaded();

private:
    RunLog();
    void ensureLoaded() const;
    void openHistory();
    void takeReading(bool announce);
    void addNotice(const QString &notice);
    void appendRuns(const QList<RunRecord> &runs);

    QList<RunRecord> m_runs;
    QString m_notice;
    std::unique_ptr<store::HistoryFile> m_history; // made by the first read
    QString m_folder;
    bool m_folderChosen = false;
    bool m_loaded = false; // read, or being read
    std::future<store::HistoryFile::Result> m_reading; // the reading on its thread
    QList<RunRecord> m_unwritten; // runs a failed write left for the next one
    // The boxes after m_runs: derived on the first question after the runs were
    // replaced or trimmed, and taking in each run appended.
    mutable std::optional<ReviewBoxes> m_boxes;
    mutable QTimeZone m_boxesZone;
};

} // namespace k04d
