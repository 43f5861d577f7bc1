/*
 * Runs a speech-dispatcher process shut away in a temporary folder with its own home, runtime,
 * configuration and log directories. `start` writes the server and module configuration and an
 * ALSA setup that writes sound to a file, launches the server on a Unix socket and polls until
 * that socket appears. `useFromThisProcess` then exports the socket's address to speech clients in
 * this process. `stop`, which the destructor also calls, asks the server to end and kills it if it
 * does not.
 */
#include "support/privatespeechd.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

namespace k04d::test {

namespace {

// False when the file cannot be opened or the write comes up short, so `start` can report the
// failure.
bool writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

PrivateSpeechDispatcher::PrivateSpeechDispatcher() = default;

PrivateSpeechDispatcher::~PrivateSpeechDispatcher()
{
    stop();
}

QString PrivateSpeechDispatcher::executable()
{
    return QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
}

bool PrivateSpeechDispatcher::start(QString *why, Output output)
{
    const QString home = m_dir.filePath(QStringLiteral("home"));
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    const QString config = m_dir.filePath(QStringLiteral("config"));
    const QString logs = m_dir.filePath(QStringLiteral("logs"));
    // The socket path is kept for the wait below and for `useFromThisProcess`.
    m_socket = runtime + QStringLiteral("/speechd.sock");
    for (const QString &path : {home, runtime, config + QStringLiteral("/modules"), logs})
        QDir().mkpath(path);
    // The runtime folder is readable, writable and searchable by its owner only.
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // With File, ALSA's default device, set in .asoundrc, is the file plugin writing WAV to
    // `soundFile()` over the null device. With Nowhere, output goes to PulseAudio, which
    // PULSE_SERVER below sends to a socket no one listens on. The module's own configuration file
    // is left empty.
    const bool written =
        writeFile(config + QStringLiteral("/speechd.conf"),
                  QByteArray(output == Output::File ? "AudioOutputMethod \"alsa\"\nAudioALSADevice \"default\"\n"
                                                    : "AudioOutputMethod \"pulse\"\n")
                      + "DefaultModule espeak-ng\n"
                  "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                  "LogLevel 3\n")
        && writeFile(config + QStringLiteral("/modules/espeak-ng.conf"), "")
        && writeFile(home + QStringLiteral("/.asoundrc"),
                     QStringLiteral("pcm.!default {\n type file\n slave.pcm \"null\"\n file \"%1\"\n format \"wav\"\n}\n")
                         .arg(soundFile())
                         .toUtf8());
    // Writes into an invalid folder fail too, so either check reports the same reason.
    if (!m_dir.isValid() || !written) {
        *why = QStringLiteral("cannot write the private configuration in %1").arg(m_dir.path());
        return false;
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + runtime + QStringLiteral("/no-pulse"));
    m_server.setProcessEnvironment(environment);
    // Its chatter goes to a file, where a failing run can be read.
    m_server.setStandardOutputFile(logs + QStringLiteral("/server.out"));
    // Both streams go into one file; standard error is opened for appending so that it does not
    // truncate standard output's file.
    m_server.setStandardErrorFile(logs + QStringLiteral("/server.out"), QIODevice::Append);
    m_server.start(executable(), {QStringLiteral("--run-single"), QStringLiteral("--timeout"), QStringLiteral("0"),
                                  QStringLiteral("--config-dir"), config, QStringLiteral("--log-dir"), logs,
                                  QStringLiteral("--communication-method"), QStringLiteral("unix_socket"),
                                  QStringLiteral("--socket-path"), m_socket});
    if (!m_server.waitForStarted(10000)) {
        *why = QStringLiteral("speech-dispatcher did not start: %1").arg(m_server.errorString());
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    // Polls every 20 ms for up to 30 s, and stops early if the server exits.
    while (!QFile::exists(m_socket) && running() && clock.elapsed() < 30000)
        QThread::msleep(20);
    // Whatever ended the wait, a missing socket is a failure, and the server is stopped so no
    // process is left behind.
    if (!QFile::exists(m_socket)) {
        *why = QStringLiteral("speech-dispatcher made no socket; see %1/server.out").arg(logs);
        stop();
        return false;
    }
    return true;
}

void PrivateSpeechDispatcher::useFromThisProcess() const
{
    qputenv("SPEECHD_ADDRESS", ("unix_socket:" + m_socket).toUtf8());
}

// Does nothing when no server runs; otherwise it waits 5 s after terminate, then kills the server
// and waits 2 s more.
void PrivateSpeechDispatcher::stop()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(5000)) {
        m_server.kill();
        m_server.waitForFinished(2000);
    }
}

} // namespace k04d::test
