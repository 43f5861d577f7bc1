#pragma once
#include "platform/speech.h"

#include <QByteArray>
#include <QList>
#include <QTimer>

class QProcess;

namespace k04d {

class SsipConnection;

// The program's voice: a client of speech-dispatcher, Hungarian voice only.
// It talks to the service over its socket from the event loop and never waits
// for an answer: connecting, starting the service when nothing listens yet,
// and speaking each run against a bound; a service that misses its bound is
// given up, with the reason. Stopping cancels this program's own texts only,
// never those of a screen reader speaking through the same service.
class SpeechDispatcher : public Speech
{
    Q_OBJECT
public:
    struct Bounds {
        int startMs = 60000;      // connecting, starting the service, listing the voices
        int speakBaseMs = 10000;  // a text spoken to its end: this much ...
        int speakPerCharMs = 120; // ... and this much per character
    };

    explicit SpeechDispatcher(Bounds bounds);
    SpeechDispatcher();
    ~SpeechDispatcher() override;

    void prepare() override;
    void say(const QString &hungarian) override;
    void stop() override;
    // Cancels what it was saying and hangs up; waits for nothing.
    void shutDown();

    // The chosen voice and its language, once available ("Hungarian, hu").
    QString voiceName() const { return m_voiceName; }

    // Where the service listens: $SPEECHD_ADDRESS when it names a Unix socket,
    // else the service's own place in the user's runtime folder.
    static QString socketPath();

    // Why the voice could not be used.
    enum class Failure { NoService, NotStarted, NoHungarianVoice, NoAnswer, StoppedAnswering };
    static QString reasonText(Failure failure);

signals:
    // The last text given to say() was spoken to its end.
    void finishedSpeaking();

private:
    enum class Step { ClientName, Notification, Language, ListVoices, Speak, SpeakBody, Cancel };
    struct Command {
        Step step;
        QByteArray line;
        quint64 text = 0; // Speak: the number of the text ...
        QByteArray body;  // ... and the text as the service takes it
    };

    void connectNow();
    void startService();
    void serviceStarted(bool ok);
    void answered(int code, const QList<QByteArray> &lines);
    void eventArrived(int code, const QList<QByteArray> &lines);
    void chooseVoice(int code, const QList<QByteArray> &lines);
    void queue(Step step, const QByteArray &line, quint64 text = 0, const QByteArray &body = QByteArray());
    void sendNext();
    void withdrawOwnTexts();
    void ended(bool spokenToEnd);
    void giveUp(Failure failure);
    void startSpeakingBound(qsizetype length);

    Bounds m_bounds;
    QTimer m_bound;      // the start bound, then each text's speaking bound
    QTimer m_retry;      // connecting again after the service was started
    int m_retriesLeft = 0;
    SsipConnection *m_connection = nullptr;
    QProcess *m_starter = nullptr;
    QList<Command> m_queue; // its first command is the one sent, when m_waiting
    bool m_waiting = false;
    quint64 m_newest = 0;       // the number of the newest text asked for
    QString m_pendingText;      // given before the voice was ready
    QByteArray m_speaking;      // the service's id of our text being spoken
    QList<QByteArray> m_ended;  // ids that ended before their id came back
    QString m_voiceName;
    bool m_ready = false;
    bool m_shutDown = false;
};

} // namespace k04d
