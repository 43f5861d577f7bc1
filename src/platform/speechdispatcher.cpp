/*
 * Drives the speech-dispatcher client as a chain of event-loop callbacks: prepare opens the
 * connection, connectNow queues the setup commands or starts the service and retries, and the
 * voice list's answer, read in chooseVoice, makes the voice available. Commands wait in m_queue
 * and go out one at a time; each answer takes the first and sends the next, a spoken text taking
 * two rounds, its SPEAK line and then its body. m_bound times the start and then each text, and a
 * timeout, a lost connection or a refusal ends in giveUp, after which the voice stays unavailable.
 */
#include "platform/speechdispatcher.h"

#include "platform/ssipconnection.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>

namespace k04d {

namespace {

// The service is given this many tries, 100 ms apart, to open its socket
// after its starter returned.
constexpr int kRetriesAfterStart = 20;
constexpr int kRetryMs = 100;
// Sent while the connection closes: it withdraws this client's texts and ends the session in one
// write that waits for nothing.
const QByteArray kHangUp = QByteArrayLiteral("CANCEL self\r\nQUIT\r\n");

// "user:program:part", as the service lists its clients.
QByteArray clientName()
{
    // USER, then LOGNAME, then a fixed word; spaces, colons and line ends become underscores,
    // since a colon would split the name's fields and a line end would end the command early.
    QByteArray user = qgetenv("USER");
    if (user.isEmpty())
        user = qgetenv("LOGNAME");
    if (user.isEmpty())
        user = "unknown";
    for (char &c : user) {
        if (c == ' ' || c == ':' || c == '\r' || c == '\n')
            c = '_';
    }
    return user + ":kvatoli04:main";
}

bool isHungarian(const QByteArray &language)
{
    const QByteArray lower = language.toLower();
    // "hu" alone, or followed by a dash or underscore and a region, in any case: "HU_hu" passes,
    // "hun" does not.
    return lower == "hu" || lower.startsWith("hu-") || lower.startsWith("hu_");
}

} // namespace

SpeechDispatcher::SpeechDispatcher(Bounds bounds)
    : m_bounds(bounds)
{
    m_bound.setSingleShot(true);
    // One timer for the whole life: a timeout before the voice is ready means the start got no
    // answer, afterwards it means a text outlasted its speaking bound.
    connect(&m_bound, &QTimer::timeout, this,
            [this] { giveUp(m_ready ? Failure::StoppedAnswering : Failure::NoAnswer); });
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &SpeechDispatcher::connectNow);
}

SpeechDispatcher::SpeechDispatcher()
    : SpeechDispatcher(Bounds{})
{
}

SpeechDispatcher::~SpeechDispatcher()
{
    shutDown();
}

QString SpeechDispatcher::socketPath()
{
    const QString address = qEnvironmentVariable("SPEECHD_ADDRESS");
    const QLatin1String socketKind("unix_socket:");
    // Only a "unix_socket:" address with a path after the prefix is used; anything else falls back
    // to the runtime folder, or to the cache folder when XDG_RUNTIME_DIR is unset.
    if (address.startsWith(socketKind) && address.size() > socketKind.size())
        return address.mid(socketKind.size());
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return runtime + QStringLiteral("/speech-dispatcher/speechd.sock");
}

QString SpeechDispatcher::reasonText(Failure failure)
{
    switch (failure) {
    case Failure::NoService:
        return QCoreApplication::translate("Speech",
            "Read aloud needs the speech service speech-dispatcher with a Hungarian voice: install the Debian "
            "packages speech-dispatcher and speech-dispatcher-espeak-ng.");
    case Failure::NotStarted:
        return QCoreApplication::translate("Speech",
            "The speech service speech-dispatcher could not be started: check that the Debian packages "
            "speech-dispatcher and speech-dispatcher-espeak-ng are installed and that its settings let "
            "programs start it, then start the program again.");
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

void SpeechDispatcher::prepare()
{
    // An existing connection, a shutdown or a voice given up returns at once, so say() can call
    // this before every text.
    if (m_connection || m_shutDown || state() == State::Unavailable)
        return;
    m_connection = new SsipConnection(this);
    connect(m_connection, &SsipConnection::answered, this, &SpeechDispatcher::answered);
    connect(m_connection, &SsipConnection::eventArrived, this, &SpeechDispatcher::eventArrived);
    connect(m_connection, &SsipConnection::lost, this,
            [this] { giveUp(m_ready ? Failure::StoppedAnswering : Failure::NoAnswer); });
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &SpeechDispatcher::shutDown);
    m_bound.start(m_bounds.startMs);
    connectNow();
}

void SpeechDispatcher::connectNow()
{
    if (m_shutDown || state() == State::Unavailable)
        return;
    switch (m_connection->open(socketPath())) {
    case SsipConnection::Opened::Connected:
        // Five commands go out one by one from the queue; nothing is said before the voice list's
        // answer.
        queue(Step::ClientName, "SET self CLIENT_NAME " + clientName());
        // Only the end of a text matters, and a cancel: the text is then no longer ours to wait for.
        queue(Step::Notification, "SET self NOTIFICATION END on");
        queue(Step::Notification, "SET self NOTIFICATION CANCEL on");
        queue(Step::Language, "SET self LANGUAGE hu");
        queue(Step::ListVoices, "LIST SYNTHESIS_VOICES");
        return;
    case SsipConnection::Opened::NobodyListens:
        // The first refusal starts the service once; later ones spend m_retriesLeft, so with 20
        // set by serviceStarted the 21st refusal after the start gives up.
        if (!m_starter)
            return startService();
        if (m_retriesLeft-- > 0)
            return m_retry.start();
        return giveUp(Failure::NotStarted);
    case SsipConnection::Opened::Busy:
        return m_retry.start(); // the start bound ends the waiting
    case SsipConnection::Opened::Failed:
        return giveUp(Failure::NoService);
    }
}

// As the service's own client library does when nothing listens: its starter
// forks the service, returns once the socket is open, and the service ends by
// itself a while after its last client has gone.
void SpeechDispatcher::startService()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
    if (program.isEmpty())
        return giveUp(Failure::NoService);
    m_starter = new QProcess(this);
    m_starter->setStandardOutputFile(QProcess::nullDevice());
    m_starter->setStandardErrorFile(QProcess::nullDevice());
    // Success is a normal exit with code 0; a program that never starts reports through
    // errorOccurred instead, so both end in serviceStarted.
    connect(m_starter, &QProcess::finished, this,
            [this](int code, QProcess::ExitStatus status) { serviceStarted(status == QProcess::NormalExit && code == 0); });
    connect(m_starter, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            serviceStarted(false);
    });
    m_starter->start(program, {QStringLiteral("--spawn"), QStringLiteral("--communication-method"),
                               QStringLiteral("unix_socket"), QStringLiteral("--socket-path"), socketPath()});
}

void SpeechDispatcher::serviceStarted(bool ok)
{
    if (m_shutDown || state() == State::Unavailable)
        return;
    if (!ok)
        return giveUp(Failure::NotStarted);
    m_retriesLeft = kRetriesAfterStart;
    connectNow();
}

void SpeechDispatcher::queue(Step step, const QByteArray &line, quint64 text, const QByteArray &body)
{
    m_queue.append(Command{step, line, text, body});
    sendNext();
}

void SpeechDispatcher::sendNext()
{
    // Only one command is on the wire at a time, so every answer belongs to the queue's first;
    // while the connection is closed, commands just wait.
    if (m_waiting || m_queue.isEmpty() || !m_connection->isOpen())
        return;
    m_waiting = true;
    m_connection->send(m_queue.first().line);
}

void SpeechDispatcher::answered(int code, const QList<QByteArray> &lines)
{
    if (!m_waiting || m_queue.isEmpty())
        return; // nothing was asked: not ours to read
    Command &asked = m_queue.first();
    // A 230 answer asks for the body: the command stays first and awaited, now as SpeakBody, and
    // its final answer arrives here again.
    if (asked.step == Step::Speak && code == 230) {
        // The service takes the text now; the id of the message answers it.
        asked.step = Step::SpeakBody;
        m_connection->send(asked.body);
        return;
    }
    const Command done = m_queue.takeFirst();
    m_waiting = false;
    // Only the newest text's answers count; 0 marks commands tied to no text, and a withdrawn
    // text's number is already behind m_newest.
    const bool newest = done.text == m_newest && done.text != 0;
    switch (done.step) {
    case Step::ListVoices:
        chooseVoice(code, lines);
        break;
    case Step::SpeakBody:
        // The 225 answer's first line is the message id; an end event that came while the id was
        // on its way was held in m_ended.
        if (newest && code == 225 && lines.size() >= 2) {
            m_speaking = lines.first();
            if (m_ended.contains(m_speaking))
                ended(true);
        } else if (newest) {
            m_bound.stop(); // refused: nothing will be said
        }
        m_ended.clear();
        break;
    case Step::Speak:
        if (newest)
            m_bound.stop();
        break;
    case Step::ClientName:
    case Step::Notification:
    case Step::Language:
    case Step::Cancel:
        break;
    }
    // A handler above may have given up, which clears the queue and closes the connection.
    if (m_connection->isOpen())
        sendNext();
}

void SpeechDispatcher::chooseVoice(int code, const QList<QByteArray> &lines)
{
    // Lines "name<TAB>language<TAB>variant"; the plain voice before its variants.
    QByteArray name, language;
    // The answer's last line closes the list and is skipped, and a code outside 2xx finds no
    // voice. The first Hungarian line is kept until one with variant "none" replaces it and ends
    // the search: of variants "f1" then "none", the second wins.
    for (qsizetype i = 0; code / 100 == 2 && i + 1 < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].split('\t');
        if (fields.size() < 2 || !isHungarian(fields[1]))
            continue;
        if (name.isEmpty() || (fields.size() > 2 && fields[2] == "none")) {
            name = fields[0];
            language = fields[1];
        }
        if (fields.size() > 2 && fields[2] == "none")
            break;
    }
    if (name.isEmpty())
        return giveUp(Failure::NoHungarianVoice);
    m_voiceName = QString::fromUtf8(name) + QStringLiteral(", ") + QString::fromUtf8(language);
    m_ready = true;
    m_bound.stop();
    setState(State::Available);
    // A text given while starting is said now under the number say() gave it; of several, only the
    // last was kept.
    if (!m_pendingText.isEmpty()) {
        const QString text = std::exchange(m_pendingText, QString());
        queue(Step::Speak, "SPEAK", m_newest, SsipConnection::messageBody(text));
        startSpeakingBound(text.size());
    }
}

void SpeechDispatcher::eventArrived(int code, const QList<QByteArray> &lines)
{
    // 702 END and 703 CANCELED: the message's id, the client's id, the word.
    if ((code != 702 && code != 703) || lines.isEmpty())
        return;
    // While the SpeakBody answer is awaited the id is not yet known, so a possibly matching event
    // is held for answered() to check.
    const QByteArray &message = lines.first();
    if (!m_speaking.isEmpty() && message == m_speaking)
        ended(code == 702);
    else if (m_speaking.isEmpty() && m_waiting && m_queue.first().step == Step::SpeakBody)
        m_ended.append(message); // it may be the text whose id is on its way
}

void SpeechDispatcher::ended(bool spokenToEnd)
{
    // Cleared first, so later events for the same id are ignored; a cancel ends the text without
    // finishedSpeaking.
    m_speaking.clear();
    m_bound.stop();
    if (spokenToEnd)
        emit finishedSpeaking();
}

void SpeechDispatcher::say(const QString &hungarian)
{
    // prepare() can give up at once, as when the socket path cannot be used or no program is
    // found, hence the second check.
    if (hungarian.isEmpty() || m_shutDown || state() == State::Unavailable)
        return;
    prepare();
    if (state() == State::Unavailable)
        return;
    ++m_newest;
    if (!m_ready) {
        m_pendingText = hungarian; // said once the voice is ready; the start bound runs meanwhile
        return;
    }
    withdrawOwnTexts();
    queue(Step::Speak, "SPEAK", m_newest, SsipConnection::messageBody(hungarian));
    startSpeakingBound(hungarian.size());
}

void SpeechDispatcher::withdrawOwnTexts()
{
    // Texts not yet sent are dropped; one already with the service is cancelled,
    // for this client only ("CANCEL all" would silence a screen reader too).
    const bool first = m_waiting;
    // A text is with the service when it is spoken or is the command awaiting an answer; that
    // command cannot be taken back, so both loops start after it.
    bool ours = !m_speaking.isEmpty();
    if (first && (m_queue.first().step == Step::Speak || m_queue.first().step == Step::SpeakBody))
        ours = true;
    for (qsizetype i = m_queue.size() - 1; i >= (first ? 1 : 0); --i) {
        if (m_queue[i].step == Step::Speak)
            m_queue.removeAt(i);
    }
    m_speaking.clear();
    // Rapid calls add one CANCEL self, not one each.
    bool cancelQueued = false;
    for (qsizetype i = first ? 1 : 0; i < m_queue.size(); ++i)
        cancelQueued = cancelQueued || m_queue[i].step == Step::Cancel;
    if (ours && !cancelQueued)
        queue(Step::Cancel, "CANCEL self");
}

void SpeechDispatcher::startSpeakingBound(qsizetype length)
{
    // Length is capped at 100000 so the product stays within int; with the defaults a 50-character
    // text gets 10000 + 50 × 120 = 16000 ms.
    m_bound.start(m_bounds.speakBaseMs + static_cast<int>(qMin<qsizetype>(length, 100000)) * m_bounds.speakPerCharMs);
}

void SpeechDispatcher::stop()
{
    if (!m_connection || m_shutDown)
        return;
    // The new number makes answers to any text in flight no longer the newest; before the voice is
    // ready the start bound keeps running.
    ++m_newest;
    m_pendingText.clear();
    if (m_ready)
        m_bound.stop();
    withdrawOwnTexts();
}

void SpeechDispatcher::giveUp(Failure failure)
{
    // State becomes Unavailable before the connection closes; prepare, say and connectNow then
    // return at once, and nothing sets the voice available again.
    m_bound.stop();
    m_retry.stop();
    m_pendingText.clear();
    m_queue.clear();
    m_waiting = false;
    m_speaking.clear();
    setState(State::Unavailable, reasonText(failure));
    if (m_connection)
        m_connection->close(kHangUp);
}

void SpeechDispatcher::shutDown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    m_bound.stop();
    m_retry.stop();
    if (m_starter)
        disconnect(m_starter, nullptr, this, nullptr);
    if (m_connection)
        m_connection->close(kHangUp);
}

} // namespace k04d
