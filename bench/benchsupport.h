#pragma once
// What the benchmarks share: medians, the resident set size, and waiting until
// a window has been painted.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace k04d::bench {

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline double elapsedMs(const QElapsedTimer &clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Resident set size of this process in kB, from /proc/self/status.
inline long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Notes when any widget of a window of a given name receives a paint event.
// The backing store paints a whole window in one pass, so once the event loop
// returns after such an event, the window is painted and flushed. Armed before
// the click, as the paint may come before the click returns.
class PaintWatch : public QObject
{
public:
    PaintWatch() { QCoreApplication::instance()->installEventFilter(this); }

    void arm(const QString &windowName)
    {
        m_name = windowName;
        m_painted = false;
    }

    // Processes events until the armed window has been painted; false after 10 s.
    bool wait()
    {
        // Wakes the wait now and then, should a paint come without any later event.
        QTimer wake;
        wake.start(50);
        QElapsedTimer clock;
        clock.start();
        while (!m_painted && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        m_name.clear();
        return m_painted;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_name.isEmpty() && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window()->objectName() == m_name)
            m_painted = true;
        return false;
    }

private:
    QString m_name;
    bool m_painted = false;
};

} // namespace k04d::bench
