#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace k04d::test {

// A speech-dispatcher of our own, in a private home and runtime folder, whose
// sound goes to a WAV file through ALSA's file plugin over the null device, so
// no sound card is needed. Stopped by its process id when it goes.
class PrivateSpeechDispatcher
{
public:
    PrivateSpeechDispatcher();
    ~PrivateSpeechDispatcher();

    static QString executable(); // empty when speech-dispatcher is not installed

    // Where the sound goes: into soundFile(), or to a PulseAudio server that is
    // not there, which leaves speech-dispatcher "speaking" for ever.
    enum class Output { File, Nowhere };

    // Starts the server and waits for its socket; false with the reason in `why`.
    bool start(QString *why, Output output = Output::File);
    // Points this process's speech clients at the server ($SPEECHD_ADDRESS).
    void useFromThisProcess() const;
    // Terminates it, killing it after a bound; the sound file is complete then.
    void stop();
    bool running() const { return m_server.state() != QProcess::NotRunning; }

    QString soundFile() const { return m_dir.filePath(QStringLiteral("heard.wav")); }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_socket;
};

} // namespace k04d::test
