#include "history/runlog.h"

#include "platform/clock.h"
#include "store/keptplaces.h"

namespace k04d {

RunLog &RunLog::instance()
{
    static RunLog log;
    return log;
}

RunLog::RunLog() = default;

RunLog::~RunLog()
{
    if (m_reading.valid())
        m_reading.wait();
}

void RunLog::openHistory()
{
    m_loaded = true;
    m_history = std::make_unique<store::HistoryFile>(m_folderChosen ? m_folder : store::historyFolder());
}

// The runs read come before any this life added while they were being read.
void RunLog::takeReading(bool announce)
{
    if (!m_reading.valid())
        return;
    store::HistoryFile::Result result = m_reading.get();
    m_runs = result.runs + m_runs;
    m_boxes.reset();
    addNotice(result.notice);
    if (announce)
        emit reloaded();
}

void RunLog::ensureLoaded() const
{
    // Reading the file changes no run the caller has seen: it only makes the log whole.
    auto *self = const_cast<RunLog *>(this);
    if (!m_loaded) {
        self->openHistory();
        store::HistoryFile::Result result = m_history->load();
        self->m_runs = result.runs + m_runs;
        self->m_boxes.reset();
        self->addNotice(result.notice);
    }
    self->takeReading(false);
}

void RunLog::load()
{
    if (m_loaded)
        return;
    openHistory();
    // The history object is the thread's alone until its result is taken.
    store::HistoryFile *history = m_history.get();
    m_reading = std::async(std::launch::async, [this, history] {
        store::HistoryFile::Result result = history->load();
        QMetaObject::invokeMethod(this, [this] { takeReading(true); }, Qt::QueuedConnection);
        return result;
    });
}

const QList<RunRecord> &RunLog::runs() const
{
    ensureLoaded();
    return m_runs;
}

void RunLog::add(const RunRecord &record)
{
    ensureLoaded();
    const QList<RunRecord> toWrite = m_unwritten + QList<RunRecord>{record};
    store::HistoryFile::Result result = m_history->append(toWrite);
    addNotice(result.notice);
    const bool rewritten = result.replaced || result.trimmed;
    // Another copy rewrote the history: the runs not yet in it follow what it holds.
    if (result.replaced) {
        m_runs = result.runs + toWrite;
        m_boxes.reset();
    } else {
        appendRuns(result.runs + QList<RunRecord>{record});
    }
    // A history that cannot be written keeps this life's runs here only.
    m_unwritten = result.written || !m_history->writable() ? QList<RunRecord>{} : toWrite;
    if (result.trimmed && m_runs.size() > store::HistoryFile::kBound) {
        m_runs.remove(0, m_runs.size() - store::HistoryFile::kBound);
        m_boxes.reset();
    }
    if (rewritten) {
        emit reloaded();
    } else {
        for (const RunRecord &other : std::as_const(result.runs))
            emit added(other);
    }
    emit added(record);
}

void RunLog::refresh()
{
    if (!m_loaded) {
        load();
        return;
    }
    takeReading(true); // waits for a reading under way
    // A folder that cannot be written holds no runs of other copies either.
    if (!m_history->writable())
        return;
    store::HistoryFile::Result result = m_history->readOn();
    if (result.replaced) {
        m_runs = result.runs + m_unwritten;
        m_boxes.reset();
        emit reloaded();
        return;
    }
    appendRuns(result.runs);
    for (const RunRecord &other : std::as_const(result.runs))
        emit added(other);
}

// Runs after the others: the boxes, once derived, only take them in.
void RunLog::appendRuns(const QList<RunRecord> &runs)
{
    m_runs.append(runs);
    if (m_boxes)
        for (const RunRecord &run : runs)
            m_boxes->add(run);
}

QList<MissedItem> RunLog::waiting(Exercise exercise, bool plus) const
{
    const_cast<RunLog *>(this)->refresh();
    return reviewSet(exercise, plus).dueOn(today());
}

const ReviewSet &RunLog::reviewSet(Exercise exercise, bool plus) const
{
    ensureLoaded();
    // Ten thousand runs take milliseconds (bench_review_boxes): derived again after a change other than new runs.
    if (!m_boxes || m_boxesZone != localZone()) {
        m_boxesZone = localZone();
        m_boxes = reviewBoxes(m_runs, m_boxesZone);
    }
    return m_boxes->set(exercise, plus);
}

void RunLog::clear()
{
    ensureLoaded();
    addNotice(m_history->clear().notice);
    m_runs.clear();
    m_boxes.reset();
    m_unwritten.clear();
    emit cleared();
}

void RunLog::keepIn(const QString &folder)
{
    if (m_reading.valid())
        m_reading.get();
    m_folder = folder;
    m_folderChosen = true;
    m_loaded = false;
    m_history.reset();
    m_runs.clear();
    m_boxes.reset();
    m_unwritten.clear();
    setNotice(QString());
}

void RunLog::setNotice(const QString &notice)
{
    if (notice == m_notice)
        return;
    m_notice = notice;
    emit noticeChanged();
}

// Each thing the learner should know is said once; later ones follow it.
void RunLog::addNotice(const QString &notice)
{
    if (notice.isEmpty() || m_notice.contains(notice))
        return;
    setNotice(m_notice.isEmpty() ? notice : m_notice + QLatin1Char('\n') + notice);
}

} // namespace k04d
