#pragma once
#include "platform/speech.h"

#include <QTimer>
#include <atomic>
#include <memory>

class QThread;

namespace k04d {

class SpeechWorker;

// The program's voice: Qt's speech module over speech-dispatcher, with a
// Hungarian voice only. The engine lives on a thread of its own, because
// connecting to speech-dispatcher can take seconds and a service without sound
// output may never report the end of a text. Nothing here waits for it: a
// service that misses its bound is given up, with the reason.
class QtSpeech : public Speech
{
    Q_OBJECT
public:
    struct Bounds {
        int startMs = 60000;     // connecting and listing the voices (seconds on a slow machine)
        int speakBaseMs = 10000; // a text spoken to its end: this much ...
        int speakPerCharMs = 120; // ... and this much per character
    };

    explicit QtSpeech(Bounds bounds);
    QtSpeech();
    ~QtSpeech() override;

    void prepare() override;
    void say(const QString &hungarian) override;
    void stop() override;
    // Lets the engine go; waits for its thread a moment at most, never for the service.
    void shutDown();
    // Shut down, but its thread did not end within the wait.
    bool threadStuck() const { return m_shutDown && m_thread; }

    // The chosen voice and its locale, once available ("Hungarian, hu_HU").
    QString voiceName() const { return m_voiceName; }

    // Why the engine could not be used.
    enum class Failure { NoPlugin, NoService, NoHungarianVoice, NoAnswer, StoppedAnswering };
    static QString reasonText(Failure failure);

signals:
    // The last text given to say() was spoken to its end.
    void finishedSpeaking();

private:
    void started(bool ok, int failure, const QString &voiceName);
    void spoken(quint64 id);
    void giveUp(Failure failure);
    void startSpeakingBound(qsizetype length);

    Bounds m_bounds;
    QThread *m_thread = nullptr;
    SpeechWorker *m_worker = nullptr;
    QTimer m_bound;
    // The number of the newest text; the worker skips texts overtaken by a newer one.
    std::shared_ptr<std::atomic<quint64>> m_newest;
    qsizetype m_pendingLength = -1; // a text given before the engine was ready
    QString m_voiceName;
    bool m_ready = false;
    bool m_shutDown = false;
};

} // namespace k04d
