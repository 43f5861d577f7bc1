#pragma once
#include "record/runrecord.h"

#include <QObject>

namespace k04d {

// The finished runs the program knows of, oldest first, and the mistakes that
// wait in each exercise window and variant. One per program; the windows add
// to it through their recorder, the Results window reads it.
class RunLog : public QObject
{
    Q_OBJECT
public:
    static RunLog &instance();

    // Keeps a finished run and updates the waiting mistakes of its window and variant.
    void add(const RunRecord &record);
    const QList<RunRecord> &runs() const { return m_runs; }
    // The items a practise run of this window and variant would ask.
    QList<MissedItem> waiting(Exercise exercise, bool plus) const;
    // Forgets every run and every waiting mistake (tests, "Forget all results").
    void clear();

    // What the kept history could not do (a damaged file set aside, a folder that
    // cannot be written), in the learner's language; empty when all is well.
    // The Results window shows it; nothing else does.
    QString notice() const { return m_notice; }
    void setNotice(const QString &notice);

signals:
    void added(const k04d::RunRecord &record);
    void cleared();
    void noticeChanged();

private:
    QList<RunRecord> m_runs;
    QString m_notice;
};

// The mistakes waiting after `runs` (oldest first): a finished whole run of the
// window and variant replaces the set with its own mistakes, a practise run
// with the mistakes it made again (so a clean one empties it).
QList<MissedItem> waitingAfter(const QList<RunRecord> &runs, Exercise exercise, bool plus);

} // namespace k04d
