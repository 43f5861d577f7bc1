/*
 * Drives a QTextToSpeech engine that lives on its own thread, watched by one single-shot timer on
 * the calling side. QtSpeech creates the thread and a SpeechWorker on first use, sends work to it
 * through queued calls, and hears back through its started and spoken signals. Every text gets a
 * number from a shared atomic counter. The worker skips a text whose number is no longer the
 * newest, and only the end of the newest is reported. The timer bounds first the engine's start
 * and then each text; when it runs out, speech is given up for the rest of the run.
 */
#include "platform/qtspeech.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>

namespace k04d {

namespace {

// Only this engine plugin is asked for; without it, start reports NoPlugin.
const QString kEngine = QStringLiteral("speechd");
// Long enough for the engine to hang up on speech-dispatcher at the end, short
// enough that nobody notices the program closing.
constexpr unsigned long kShutDownWaitMs = 300;

} // namespace

// Lives on the speech thread and owns the QTextToSpeech there.
class SpeechWorker : public QObject
{
    Q_OBJECT
public:
    explicit SpeechWorker(std::shared_ptr<std::atomic<quint64>> newest)
        : m_newest(std::move(newest))
    {
    }

    void start()
    {
        using Failure = QtSpeech::Failure;
        // Every path through start emits started exactly once, so the front end's start bound is
        // stopped or runs out.
        if (!QTextToSpeech::availableEngines().contains(kEngine))
            return emit started(false, int(Failure::NoPlugin), QString());
        m_engine = new QTextToSpeech(kEngine, this);
        if (m_engine->state() == QTextToSpeech::Error
            && m_engine->errorReason() == QTextToSpeech::ErrorReason::Initialization)
            return emit started(false, int(Failure::NoService), QString());
        // With no Hungarian locale the C locale comes back and the engine keeps its default; the
        // voice check below then decides.
        const QLocale hungarian = hungarianLocale();
        if (hungarian.language() == QLocale::Hungarian)
            m_engine->setLocale(hungarian);
        if (!speaksHungarian())
            return emit started(false, int(Failure::NoHungarianVoice), QString());
        // State changes are followed only once the engine is known to be usable.
        connect(m_engine, &QTextToSpeech::stateChanged, this, &SpeechWorker::engineStateChanged);
        emit started(true, 0, m_engine->voice().name() + QStringLiteral(", ") + m_engine->voice().locale().name());
    }

    void speak(const QString &text, quint64 id)
    {
        // Overtaken by a newer text, or no Hungarian voice: nothing is said.
        if (id != m_newest->load() || !speaksHungarian())
            return;
        // m_current marks the text now in the engine; the flag is reset so that the Ready left
        // over from an earlier text is not taken as the end of this one.
        m_current = id;
        m_sawSpeaking = false;
        m_engine->say(text);
    }

    void cancel()
    {
        // Qt's speech-dispatcher engine stops with "cancel all", which
        // silences every client, a screen reader too: it is sent only while
        // a text of the program's own is queued or being spoken.
        const bool ownTextPending = m_current != 0;
        m_current = 0;
        if (m_engine && (ownTextPending || m_engine->state() == QTextToSpeech::Speaking))
            m_engine->stop();
    }

    void finish()
    {
        delete m_engine; // hangs up on speech-dispatcher
        m_engine = nullptr;
        // Ends the thread's event loop, which lets shutDown's wait return.
        QThread::currentThread()->quit();
    }

signals:
    void started(bool ok, int failure, const QString &voiceName);
    void spoken(quint64 id);

private:
    QLocale hungarianLocale() const
    {
        // The first Hungarian locale is kept, but a later one for Hungary replaces it and ends the
        // search.
        QLocale found(QLocale::C);
        for (const QLocale &locale : m_engine->availableLocales()) {
            if (locale.language() != QLocale::Hungarian)
                continue;
            found = locale;
            if (locale.territory() == QLocale::Hungary)
                break;
        }
        return found;
    }

    bool speaksHungarian() const
    {
        return m_engine && m_engine->voice().locale().language() == QLocale::Hungarian;
    }

    // A text is done when the engine goes back to Ready after it began; the
    // Ready of the text it replaced comes before that beginning.
    void engineStateChanged(QTextToSpeech::State state)
    {
        if (state == QTextToSpeech::Speaking) {
            m_sawSpeaking = true;
        } else if (m_current != 0 && (state == QTextToSpeech::Error || (state == QTextToSpeech::Ready && m_sawSpeaking))) {
            emit spoken(m_current);
            m_current = 0;
        }
    }

    std::shared_ptr<std::atomic<quint64>> m_newest;
    QTextToSpeech *m_engine = nullptr;
    // Zero means no text of the program's own is in the engine; ids start at 1, so zero never
    // names a text.
    quint64 m_current = 0;
    bool m_sawSpeaking = false;
};

QtSpeech::QtSpeech(Bounds bounds)
    : m_bounds(bounds)
    , m_newest(std::make_shared<std::atomic<quint64>>(0))
{
    // One timer serves both bounds: before the engine has answered, a timeout means it never
    // answered; after that, it means a text did not finish in time.
    m_bound.setSingleShot(true);
    connect(&m_bound, &QTimer::timeout, this,
            [this] { giveUp(m_ready ? Failure::StoppedAnswering : Failure::NoAnswer); });
}

QtSpeech::QtSpeech()
    : QtSpeech(Bounds{})
{
}

QtSpeech::~QtSpeech()
{
    shutDown();
}

QString QtSpeech::reasonText(Failure failure)
{
    switch (failure) {
    case Failure::NoPlugin:
        return QCoreApplication::translate("Speech",
            "Read aloud needs Qt's speech plugin and a Hungarian voice: install the Debian packages "
            "qt6-speech-speechd-plugin and speech-dispatcher-espeak-ng.");
    case Failure::NoService:
        return QCoreApplication::translate("Speech",
            "Read aloud needs the speech service speech-dispatcher with a Hungarian voice: install the Debian "
            "packages speech-dispatcher and speech-dispatcher-espeak-ng.");
    case Failure::NoHungarianVoice:
        return QCoreApplication::translate("Speech",
            "No Hungarian voice was found: install the Debian package speech-dispatcher-espeak-ng.");
    case Failure::NoAnswer:
        return QCoreApplication::translate("Speech",
            "The speech service did not answer: check that the Debian packages speech-dispatcher and "
            "speech-dispatcher-espeak-ng are installed, then start the program again.");
    case Failure::StoppedAnswering:
        return QCoreApplication::translate("Speech",
            "The speech service stopped answering (it may have no sound output); Read aloud is off until "
            "the program starts again.");
    }
    return QString();
}

void QtSpeech::prepare()
{
    // The thread is started once at most; after shutDown or a failure nothing starts again.
    if (m_thread || m_shutDown || state() == State::Unavailable)
        return;
    m_thread = new QThread;
    m_thread->setObjectName(QStringLiteral("speech"));
    m_worker = new SpeechWorker(m_newest);
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::started, m_worker, &SpeechWorker::start);
    connect(m_worker, &SpeechWorker::started, this, &QtSpeech::started);
    connect(m_worker, &SpeechWorker::spoken, this, &QtSpeech::spoken);
    // Without an application object there is no aboutToQuit, and only the destructor shuts down.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &QtSpeech::shutDown);
    // The start bound begins before the thread does, so it covers the engine's whole construction.
    m_bound.start(m_bounds.startMs);
    m_thread->start();
}

void QtSpeech::started(bool ok, int failure, const QString &voiceName)
{
    // A late answer after a timeout or shutDown is ignored; the timeout has already given up.
    if (m_shutDown || state() == State::Unavailable)
        return;
    m_bound.stop();
    if (!ok)
        return giveUp(static_cast<Failure>(failure));
    m_ready = true;
    m_voiceName = voiceName;
    setState(State::Available);
    // A text given before the engine was ready gets its speaking bound now, measured from this
    // moment.
    if (m_pendingLength >= 0)
        startSpeakingBound(m_pendingLength);
}

void QtSpeech::say(const QString &hungarian)
{
    // An empty text is never sent, so no finishedSpeaking comes for it.
    if (hungarian.isEmpty() || m_shutDown || state() == State::Unavailable)
        return;
    prepare();
    // The counter becomes the new text's id, so the first text is 1. The worker compares it when
    // the call arrives, so a later say or stop drops this text.
    const quint64 id = m_newest->fetch_add(1) + 1;
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, hungarian, id] { worker->speak(hungarian, id); }, Qt::QueuedConnection);
    // Before the engine is ready, the start bound keeps running and only the length is kept; a
    // later say overwrites it.
    if (m_ready)
        startSpeakingBound(hungarian.size());
    else
        m_pendingLength = hungarian.size();
}

void QtSpeech::startSpeakingBound(qsizetype length)
{
    m_pendingLength = -1;
    // With the default bounds, a 50-character text gets 10000 + 50 × 120 = 16000 ms. The cap of
    // 100000 characters keeps the product, at most 12000000, within int.
    m_bound.start(m_bounds.speakBaseMs + static_cast<int>(qMin<qsizetype>(length, 100000)) * m_bounds.speakPerCharMs);
}

void QtSpeech::spoken(quint64 id)
{
    // Only the end of the newest text counts; the end of one overtaken by say or stop is dropped.
    if (id != m_newest->load() || m_shutDown)
        return;
    m_bound.stop();
    emit finishedSpeaking();
}

void QtSpeech::stop()
{
    if (!m_worker || m_shutDown)
        return;
    // Whatever was asked for is withdrawn; a text still queued is skipped.
    m_newest->fetch_add(1);
    m_pendingLength = -1;
    // Before the engine is ready, the start bound is left running, so a service that never answers
    // is still caught.
    if (m_ready)
        m_bound.stop();
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->cancel(); }, Qt::QueuedConnection);
}

void QtSpeech::giveUp(Failure failure)
{
    m_bound.stop();
    m_pendingLength = -1;
    // Unavailable is final: prepare, say and started all return early from here on.
    setState(State::Unavailable, reasonText(failure));
    // The worker is told to cancel in case a text is still queued or playing.
    if (m_worker)
        QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->cancel(); }, Qt::QueuedConnection);
}

void QtSpeech::shutDown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    if (!m_thread)
        return;
    m_bound.stop();
    // Raising the counter makes the worker skip any text still queued to it.
    m_newest->fetch_add(1);
    // Cutting its signals keeps any late started or spoken from reaching this object after
    // shutDown.
    disconnect(m_worker, nullptr, this, nullptr);
    QMetaObject::invokeMethod(m_worker, [worker = m_worker] { worker->finish(); }, Qt::QueuedConnection);
    // A thread stuck in the service is left to the end of the process rather
    // than waited for; it is never destroyed while it runs.
    if (m_thread->wait(QDeadlineTimer(kShutDownWaitMs))) {
        // Both are deleted only because the thread has ended; otherwise they stay, and threadStuck
        // reports it.
        delete m_worker;
        delete m_thread;
        m_worker = nullptr;
        m_thread = nullptr;
    }
}

} // namespace k04d

#include "qtspeech.moc"
