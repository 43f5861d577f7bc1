// The program's voice against a speech-dispatcher played by a local socket:
// what it sends (one message per text, whatever the text holds; cancels of its
// own texts only) and how it reads answers that arrive in pieces, with events
// between their lines, as the real service may send them.
#include "platform/speechdispatcher.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace k04d;

namespace {

const QList<QByteArray> kHungarianVoices = {"English (America)\ten-US\tnone", "Hungarian+Anna\thu\tAnna",
                                            "Hungarian\thu\tnone", "Hungarian+Alex\thu\tAlex"};
const QList<QByteArray> kHandshake = {"SET self NOTIFICATION END on", "SET self NOTIFICATION CANCEL on",
                                      "SET self LANGUAGE hu", "LIST SYNTHESIS_VOICES"};

// Answers the commands the way the service does and keeps what it was sent.
class FakeService : public QObject
{
public:
    QList<QByteArray> voices = kHungarianVoices;
    int chunk = 0;                   // 0: each answer in one write; else this many bytes a write
    bool endMessages = true;         // each message is spoken to its end at once
    bool endBeforeId = false;        // ... and its end is told before the answer with its id
    QByteArray eventInsideAnswers;   // put before the final line of every answer
    QByteArray unanswered;           // a command the service never answers

    QList<QByteArray> commands;      // every command line, without message bodies
    QList<QByteArray> messages;      // each message's text as the service reads it
    QLocalSocket *client = nullptr;

    explicit FakeService(const QString &socketPath)
    {
        m_server.listen(socketPath);
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            client = m_server.nextPendingConnection();
            connect(client, &QLocalSocket::readyRead, this, &FakeService::read);
        });
        m_pace.setInterval(1);
        connect(&m_pace, &QTimer::timeout, this, &FakeService::writeChunk);
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + socketPath.toUtf8());
    }

    bool listening() const { return m_server.isListening(); }

    // The commands after the handshake.
    QList<QByteArray> afterHandshake() const
    {
        return commands.mid(qMin<qsizetype>(commands.size(), kHandshake.size() + 1));
    }

    void sendEvent(int code, int message)
    {
        send(QByteArray::number(code) + '-' + QByteArray::number(message) + "\r\n" + QByteArray::number(code) + "-7\r\n"
             + QByteArray::number(code) + (code == 702 ? " END" : " CANCELED") + "\r\n");
    }

private:
    void read()
    {
        m_in += client->readAll();
        for (qsizetype end; (end = m_in.indexOf("\r\n")) >= 0;) {
            const QByteArray line = m_in.left(end);
            m_in.remove(0, end + 2);
            if (m_inMessage)
                bodyLine(line);
            else
                command(line);
        }
    }

    void bodyLine(const QByteArray &line)
    {
        if (line != ".") {
            m_body.append(line.startsWith("..") ? line.mid(1) : line);
            return;
        }
        m_inMessage = false;
        messages.append(m_body.join("\r\n"));
        m_body.clear();
        const int id = m_nextId++;
        m_speaking = id;
        if (endMessages && endBeforeId)
            sendEvent(702, id);
        answer(225, {QByteArray::number(id), "OK MESSAGE QUEUED"});
        if (endMessages && !endBeforeId)
            sendEvent(702, id);
        if (endMessages)
            m_speaking = 0;
    }

    void command(const QByteArray &line)
    {
        commands.append(line);
        if (line == unanswered)
            return;
        if (line.startsWith("SET self CLIENT_NAME "))
            return answer(208, {"OK CLIENT NAME SET"});
        if (line.startsWith("SET self NOTIFICATION "))
            return answer(220, {"OK NOTIFICATION SET"});
        if (line.startsWith("SET self LANGUAGE "))
            return answer(201, {"OK LANGUAGE SET"});
        if (line == "LIST SYNTHESIS_VOICES")
            return answer(249, QList<QByteArray>(voices) << "OK VOICE LIST SENT");
        if (line == "SPEAK") {
            m_inMessage = true;
            return answer(230, {"OK RECEIVING DATA"});
        }
        if (line == "CANCEL self") {
            answer(210, {"OK CANCELED"});
            if (m_speaking)
                sendEvent(703, std::exchange(m_speaking, 0));
            return;
        }
        if (line == "QUIT")
            return answer(231, {"HAPPY HACKING"});
        answer(300, {"ERR UNKNOWN COMMAND"});
    }

    void answer(int code, const QList<QByteArray> &lines)
    {
        QByteArray text;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const bool last = i + 1 == lines.size();
            if (last)
                text += eventInsideAnswers;
            text += QByteArray::number(code) + (last ? ' ' : '-') + lines[i] + "\r\n";
        }
        send(text);
    }

    void send(const QByteArray &bytes)
    {
        if (!chunk) {
            client->write(bytes);
            client->flush();
            return;
        }
        m_out += bytes;
        m_pace.start();
    }

    // One piece a turn of the event loop, so that the client reads each on its own.
    void writeChunk()
    {
        if (!client || m_out.isEmpty())
            return m_pace.stop();
        client->write(m_out.left(chunk));
        client->flush();
        m_out.remove(0, chunk);
    }

    QLocalServer m_server;
    QTimer m_pace;
    QByteArray m_in, m_out;
    bool m_inMessage = false;
    QList<QByteArray> m_body;
    int m_nextId = 1;
    int m_speaking = 0;
};

// Waits until the voice is ready, then until the service has seen `count` messages.
bool waitForMessages(const FakeService &service, qsizetype count)
{
    return QTest::qWaitFor([&] { return service.messages.size() >= count; }, 10000);
}

} // namespace

class TestSpeechProtocol : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString socketPath() const { return m_dir.filePath(QStringLiteral("speechd.sock")); }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        QLocalServer::removeServer(socketPath());
    }

    // A text is one utterance and one message: line ends inside it cannot end
    // the message early, and what follows them is never read as commands.
    void textIsOneMessage_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("heard");
        QTest::newRow("plain") << QStringLiteral("Kati a bankba megy.") << QByteArray("Kati a bankba megy.");
        QTest::newRow("lone dot line inside") << QStringLiteral("Kati\n.\nmegy") << QByteArray("Kati . megy");
        QTest::newRow("CRLF inside") << QStringLiteral("Kati\r\na bankba\r\nmegy.") << QByteArray("Kati a bankba megy.");
        QTest::newRow("lone CR inside") << QStringLiteral("Kati\ra bankba") << QByteArray("Kati a bankba");
        QTest::newRow("commands after an ended message")
            << QStringLiteral("Kati.\r\n.\r\nSET self PRIORITY important\r\nQUIT\r\n")
            << QByteArray("Kati. . SET self PRIORITY important QUIT ");
        QTest::newRow("leading dot") << QStringLiteral(".hu") << QByteArray(".hu");
        QTest::newRow("a dot alone") << QStringLiteral(".") << QByteArray(".");
        QTest::newRow("UTF-8") << QStringLiteral("Őt öt fő ül.") << QStringLiteral("Őt öt fő ül.").toUtf8();
    }

    void textIsOneMessage()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, heard);
        FakeService service(socketPath());
        QVERIFY(service.listening());
        SpeechDispatcher voice;
        QSignalSpy finished(&voice, &SpeechDispatcher::finishedSpeaking);
        voice.say(text); // before the voice is ready: said once it is
        QVERIFY(waitForMessages(service, 1));
        QCOMPARE(voice.state(), Speech::State::Available);
        QCOMPARE(service.messages, QList<QByteArray>{heard});
        QCOMPARE(service.afterHandshake(), QList<QByteArray>{"SPEAK"});
        QTRY_COMPARE(finished.count(), 1);
    }

    // Answers in pieces, and events between the lines of an answer (the end of
    // a message of another client's, or of ours before the answer with its id).
    void answersInPiecesAndEventsBetween_data()
    {
        QTest::addColumn<int>("chunk");
        QTest::addColumn<QByteArray>("eventInside");
        QTest::addColumn<bool>("endBeforeId");
        const QByteArray otherEnd = "702-999\r\n702-3\r\n702 END\r\n";
        QTest::newRow("whole answers") << 0 << QByteArray() << false;
        QTest::newRow("a byte a time") << 1 << QByteArray() << false;
        QTest::newRow("pieces of seven bytes") << 7 << QByteArray() << false;
        QTest::newRow("another message's end inside every answer") << 0 << otherEnd << false;
        QTest::newRow("another message's end inside, a byte a time") << 1 << otherEnd << false;
        QTest::newRow("our end before our id") << 0 << QByteArray() << true;
        QTest::newRow("our end before our id, a byte a time") << 1 << QByteArray() << true;
    }

    void answersInPiecesAndEventsBetween()
    {
        QFETCH(int, chunk);
        QFETCH(QByteArray, eventInside);
        QFETCH(bool, endBeforeId);
        FakeService service(socketPath());
        service.chunk = chunk;
        service.eventInsideAnswers = eventInside;
        service.endBeforeId = endBeforeId;
        SpeechDispatcher voice;
        QSignalSpy finished(&voice, &SpeechDispatcher::finishedSpeaking);
        voice.prepare();
        QTRY_VERIFY_WITH_TIMEOUT(voice.state() != Speech::State::Unknown, 10000);
        QVERIFY2(voice.state() == Speech::State::Available, qPrintable(voice.reason()));
        QCOMPARE(voice.voiceName(), QStringLiteral("Hungarian, hu"));
        QCOMPARE(service.commands.mid(1), kHandshake);
        QVERIFY(service.commands.first().endsWith(":kvatoli04:main"));

        for (int text = 1; text <= 2; ++text) {
            voice.say(QStringLiteral("Kati a bankba megy."));
            QTRY_COMPARE(finished.count(), text);
        }
        QCOMPARE(service.messages.size(), 2);
        QCOMPARE(voice.state(), Speech::State::Available);
        QCOMPARE(service.afterHandshake(), (QList<QByteArray>{"SPEAK", "SPEAK"}));
    }

    // Stop and a new text cancel this client's own texts only, and only while
    // one of them is with the service; a cancelled text is not "finished".
    void stopCancelsOwnTextsOnly()
    {
        FakeService service(socketPath());
        service.endMessages = false;
        SpeechDispatcher voice;
        QSignalSpy finished(&voice, &SpeechDispatcher::finishedSpeaking);
        voice.prepare();
        QTRY_COMPARE(voice.state(), Speech::State::Available);
        voice.stop(); // nothing of ours is spoken: nothing to cancel
        voice.say(QStringLiteral("Első mondat."));
        QVERIFY(waitForMessages(service, 1));
        voice.say(QStringLiteral("Második mondat."));
        QVERIFY(waitForMessages(service, 2));
        voice.stop();
        QTRY_COMPARE(service.afterHandshake(),
                     (QList<QByteArray>{"SPEAK", "CANCEL self", "SPEAK", "CANCEL self"}));
        QTest::qWait(50);
        QCOMPARE(finished.count(), 0);
        QCOMPARE(voice.state(), Speech::State::Available);
        voice.shutDown();
        QTRY_COMPARE(service.commands.last(), QByteArray("QUIT"));
        QVERIFY(!service.commands.contains("CANCEL all"));
    }

    // Texts given faster than the service answers: only the newest is spoken.
    void newestTextOnly()
    {
        FakeService service(socketPath());
        service.chunk = 1; // slow answers
        SpeechDispatcher voice;
        QSignalSpy finished(&voice, &SpeechDispatcher::finishedSpeaking);
        voice.prepare();
        QTRY_VERIFY_WITH_TIMEOUT(voice.state() == Speech::State::Available, 10000);
        for (const char *text : {"egy", "kettő", "három", "négy"})
            voice.say(QString::fromUtf8(text));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        // The first was sent before the others came; the two between were never sent.
        QCOMPARE(service.messages, (QList<QByteArray>{"egy", QStringLiteral("négy").toUtf8()}));
        QCOMPARE(service.afterHandshake(), (QList<QByteArray>{"SPEAK", "CANCEL self", "SPEAK"}));
    }

    // What the service lists decides: no Hungarian voice, no Read aloud, and
    // the client hangs up.
    void voiceChosenFromList_data()
    {
        QTest::addColumn<QList<QByteArray>>("voices");
        QTest::addColumn<QString>("chosen"); // empty: none
        QTest::newRow("plain voice among variants") << kHungarianVoices << QStringLiteral("Hungarian, hu");
        QTest::newRow("a variant only") << QList<QByteArray>{"Hungarian+Anna\thu\tAnna"}
                                        << QStringLiteral("Hungarian+Anna, hu");
        QTest::newRow("language with its country") << QList<QByteArray>{"magyar\thu-HU\tnone"}
                                                   << QStringLiteral("magyar, hu-HU");
        QTest::newRow("no Hungarian voice") << QList<QByteArray>{"English\ten\tnone", "Hun\thun\tnone"} << QString();
        QTest::newRow("no voices") << QList<QByteArray>{} << QString();
    }

    void voiceChosenFromList()
    {
        QFETCH(QList<QByteArray>, voices);
        QFETCH(QString, chosen);
        FakeService service(socketPath());
        service.voices = voices;
        SpeechDispatcher voice;
        voice.prepare();
        QTRY_VERIFY(voice.state() != Speech::State::Unknown);
        if (chosen.isEmpty()) {
            QCOMPARE(voice.state(), Speech::State::Unavailable);
            QCOMPARE(voice.reason(), SpeechDispatcher::reasonText(SpeechDispatcher::Failure::NoHungarianVoice));
            QTRY_COMPARE(service.commands.last(), QByteArray("QUIT"));
        } else {
            QCOMPARE(voice.state(), Speech::State::Available);
            QCOMPARE(voice.voiceName(), chosen);
        }
    }

    // A service that hangs up: before the voice was ready it did not answer;
    // after, it stopped answering.
    void serviceHangsUp_data()
    {
        QTest::addColumn<bool>("ready");
        QTest::newRow("while starting") << false;
        QTest::newRow("once ready") << true;
    }

    void serviceHangsUp()
    {
        QFETCH(bool, ready);
        FakeService service(socketPath());
        if (!ready)
            service.unanswered = "LIST SYNTHESIS_VOICES";
        SpeechDispatcher voice;
        voice.prepare();
        QTRY_VERIFY(service.client && service.commands.contains("LIST SYNTHESIS_VOICES"));
        if (ready)
            QTRY_COMPARE(voice.state(), Speech::State::Available);
        service.client->disconnectFromServer();
        QTRY_COMPARE(voice.state(), Speech::State::Unavailable);
        QCOMPARE(voice.reason(), SpeechDispatcher::reasonText(ready ? SpeechDispatcher::Failure::StoppedAnswering
                                                                     : SpeechDispatcher::Failure::NoAnswer));
    }

    // Where the client looks for the service.
    void socketPathFromEnvironment_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QString>("path");
        QTest::newRow("a Unix socket") << QByteArray("unix_socket:/tmp/x/s.sock") << QStringLiteral("/tmp/x/s.sock");
        QTest::newRow("not set") << QByteArray() << QStringLiteral("/run/user/7/speech-dispatcher/speechd.sock");
        QTest::newRow("a network address") << QByteArray("inet_socket:127.0.0.1:6560")
                                           << QStringLiteral("/run/user/7/speech-dispatcher/speechd.sock");
        QTest::newRow("a Unix socket without a path") << QByteArray("unix_socket:")
                                                      << QStringLiteral("/run/user/7/speech-dispatcher/speechd.sock");
    }

    void socketPathFromEnvironment()
    {
        QFETCH(QByteArray, address);
        QFETCH(QString, path);
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", "/run/user/7");
        if (address.isEmpty())
            qunsetenv("SPEECHD_ADDRESS");
        else
            qputenv("SPEECHD_ADDRESS", address);
        const QString found = SpeechDispatcher::socketPath();
        if (runtime.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", runtime);
        QCOMPARE(found, path);
    }
};

QTEST_GUILESS_MAIN(TestSpeechProtocol)
#include "test_speech_protocol.moc"
