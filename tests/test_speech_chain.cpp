// The program's voice through the real chain: our client, speech-dispatcher and
// espeak-ng. The test starts its own speech-dispatcher in a private home and
// runtime folder, with ALSA writing the sound into a file over the null device,
// and checks that the Hungarian voice was chosen and that a sentence gave sound
// about as long as espeak-ng's own rendering of it. Stopping leaves another
// client's speech alone; a service that is not running is started; one that
// never answers is given up after its bound, and nothing waits for it.
#include "platform/speechdispatcher.h"
#include "support/privatespeechd.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <csignal>

using namespace k04d;

namespace {

const QString kSentence = QStringLiteral("Kati a bankba megy.");

// What a WAV file holds: its length and how loud it is (RMS of full scale).
struct Sound {
    double seconds = 0;
    double rms = 0;
    int rate = 0;
};

// Reads 16-bit PCM WAV. The ALSA file plugin writes its header before the data
// and leaves the data size 0, so the data runs to the end of the file.
Sound readWav(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return {};
    int channels = 0, rate = 0, bits = 0;
    qsizetype pos = 12;
    while (pos + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + pos + 4);
        const qsizetype body = pos + 8;
        if (id == "fmt " && body + 16 <= bytes.size()) {
            channels = qFromLittleEndian<quint16>(bytes.constData() + body + 2);
            rate = static_cast<int>(qFromLittleEndian<quint32>(bytes.constData() + body + 4));
            bits = qFromLittleEndian<quint16>(bytes.constData() + body + 14);
        } else if (id == "data") {
            if (bits != 16 || channels < 1 || rate < 1)
                return {};
            const qsizetype end = (size == 0 || body + qsizetype(size) > bytes.size()) ? bytes.size() : body + size;
            const qsizetype samples = (end - body) / 2;
            double sum = 0;
            for (qsizetype i = 0; i < samples; ++i) {
                const double value = qFromLittleEndian<qint16>(bytes.constData() + body + 2 * i) / 32768.0;
                sum += value * value;
            }
            Sound sound;
            sound.rate = rate;
            sound.seconds = double(samples) / channels / rate;
            sound.rms = samples ? std::sqrt(sum / double(samples)) : 0;
            return sound;
        }
        pos = body + size + (size & 1);
    }
    return {};
}

} // namespace

class TestSpeechChain : public QObject
{
    Q_OBJECT

private slots:
    // Nothing listens where the service should be: it is started as its own
    // client library would start it, or the reason says what is missing.
    void serviceStartedWhenNothingListens_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("ownPlace");
        QTest::addColumn<int>("failure"); // -1: available
        QTest::newRow("not installed") << false << true << int(SpeechDispatcher::Failure::NoService);
        QTest::newRow("started on demand") << true << true << -1;
        // The service refuses to start on a socket its settings do not name.
        QTest::newRow("asked for another place") << true << false << int(SpeechDispatcher::Failure::NotStarted);
    }

    void serviceStartedWhenNothingListens()
    {
        QFETCH(bool, installed);
        QFETCH(bool, ownPlace);
        QFETCH(int, failure);
        if (installed && test::PrivateSpeechDispatcher::executable().isEmpty())
            QSKIP("speech-dispatcher is not installed (Debian package speech-dispatcher)");
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        const QByteArray path = qgetenv("PATH");
        const QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        if (ownPlace)
            qunsetenv("SPEECHD_ADDRESS");
        else
            qputenv("SPEECHD_ADDRESS", "unix_socket:" + QFile::encodeName(runtime.filePath(QStringLiteral("other.sock"))));
        if (!installed)
            qputenv("PATH", QFile::encodeName(runtime.path()));

        SpeechDispatcher voice(SpeechDispatcher::Bounds{.startMs = 60000});
        voice.prepare();
        QTRY_VERIFY_WITH_TIMEOUT(voice.state() != Speech::State::Unknown, 70000);
        voice.shutDown();
        qputenv("PATH", path);
        qputenv("XDG_RUNTIME_DIR", runtimeBefore);
        // The service it started would end by itself a few seconds after its
        // last client; the test ends it at once, by the id it wrote down.
        QFile pidFile(runtime.filePath(QStringLiteral("speech-dispatcher/pid/speech-dispatcher.pid")));
        if (pidFile.open(QIODevice::ReadOnly)) {
            const qint64 pid = pidFile.readAll().trimmed().toLongLong();
            if (pid > 1)
                ::kill(static_cast<pid_t>(pid), SIGTERM);
        }

        if (failure < 0) {
            QVERIFY2(voice.state() == Speech::State::Available, qPrintable(voice.reason()));
            QCOMPARE(voice.voiceName(), QStringLiteral("Hungarian, hu"));
        } else {
            QCOMPARE(voice.state(), Speech::State::Unavailable);
            QCOMPARE(voice.reason(), SpeechDispatcher::reasonText(static_cast<SpeechDispatcher::Failure>(failure)));
        }
    }

    void hungarianSentenceToFile()
    {
        if (test::PrivateSpeechDispatcher::executable().isEmpty())
            QSKIP("speech-dispatcher is not installed (Debian package speech-dispatcher); "
                  "scripts/install-packages installs it");
        const QString espeak = QStandardPaths::findExecutable(QStringLiteral("espeak-ng"));
        QVERIFY2(!espeak.isEmpty(), "espeak-ng is missing: install the Debian package espeak-ng");

        test::PrivateSpeechDispatcher server;
        QString why;
        QVERIFY2(server.start(&why), qPrintable(why));
        server.useFromThisProcess();

        SpeechDispatcher voice(SpeechDispatcher::Bounds{.startMs = 120000});
        QSignalSpy finished(&voice, &SpeechDispatcher::finishedSpeaking);
        QElapsedTimer clock;
        clock.start();
        voice.prepare();
        QTRY_VERIFY_WITH_TIMEOUT(voice.state() != Speech::State::Unknown, 130000);
        qInfo("voice ready after %lld ms", static_cast<long long>(clock.elapsed()));
        QVERIFY2(voice.state() == Speech::State::Available, qPrintable(voice.reason()));
        QCOMPARE(voice.voiceName(), QStringLiteral("Hungarian, hu"));

        voice.say(kSentence);
        QTRY_VERIFY_WITH_TIMEOUT(finished.count() == 1, 30000);
        QCOMPARE(voice.state(), Speech::State::Available);
        voice.shutDown();
        server.stop(); // the file is complete once the server has let it go
        QVERIFY(!server.running());

        const QString reference = server.folder() + QStringLiteral("/espeak.wav");
        QCOMPARE(QProcess::execute(espeak, {QStringLiteral("-v"), QStringLiteral("hu"), QStringLiteral("-w"),
                                            reference, kSentence}),
                 0);
        // K04D_KEEP_SOUND=folder keeps both renderings, to be listened to.
        const QString keep = qEnvironmentVariable("K04D_KEEP_SOUND");
        if (!keep.isEmpty()) {
            QFile::copy(server.soundFile(), keep + QStringLiteral("/read-aloud.wav"));
            QFile::copy(reference, keep + QStringLiteral("/espeak-ng.wav"));
        }
        const Sound ours = readWav(server.soundFile());
        const Sound own = readWav(reference);
        qInfo("heard %.2f s at %d Hz, RMS %.3f; espeak-ng alone %.2f s, RMS %.3f", ours.seconds, ours.rate, ours.rms,
              own.seconds, own.rms);
        QVERIFY2(own.seconds > 0.5, "espeak-ng's own rendering is missing");
        QVERIFY2(ours.rms > 0.02, "the sound is silent");
        const double ratio = ours.seconds / own.seconds;
        QVERIFY2(ratio > 0.6 && ratio < 1.7, qPrintable(QStringLiteral("length ratio %1").arg(ratio)));
    }

    // A service without sound output stays "speaking" for ever: given up after
    // the speaking bound, with the reason, and Read aloud says nothing more.
    void speakingForEverGivenUp()
    {
        if (test::PrivateSpeechDispatcher::executable().isEmpty())
            QSKIP("speech-dispatcher is not installed (Debian package speech-dispatcher)");
        test::PrivateSpeechDispatcher server;
        QString why;
        QVERIFY2(server.start(&why, test::PrivateSpeechDispatcher::Output::Nowhere), qPrintable(why));
        server.useFromThisProcess();
        SpeechDispatcher voice(SpeechDispatcher::Bounds{.startMs = 120000, .speakBaseMs = 2000, .speakPerCharMs = 10});
        QSignalSpy finished(&voice, &SpeechDispatcher::finishedSpeaking);
        voice.prepare();
        QTRY_VERIFY_WITH_TIMEOUT(voice.state() != Speech::State::Unknown, 130000);
        QVERIFY2(voice.state() == Speech::State::Available, qPrintable(voice.reason()));
        voice.say(kSentence);
        QTRY_VERIFY_WITH_TIMEOUT(voice.state() == Speech::State::Unavailable, 20000);
        QCOMPARE(voice.reason(), SpeechDispatcher::reasonText(SpeechDispatcher::Failure::StoppedAnswering));
        QCOMPARE(finished.count(), 0);
        voice.say(kSentence);
        QCOMPARE(finished.count(), 0);
    }

    // Stopping our text cancels only this client's messages, never what a
    // screen reader is saying meanwhile. The other client is a raw connection
    // saying a text long enough to last the test (the sound goes to a file,
    // some ten times faster than it is spoken); a cancel of all would end it
    // with 703.
    void stopLeavesOtherClientsAlone()
    {
        if (test::PrivateSpeechDispatcher::executable().isEmpty())
            QSKIP("speech-dispatcher is not installed (Debian package speech-dispatcher)");
        test::PrivateSpeechDispatcher server;
        QString why;
        QVERIFY2(server.start(&why), qPrintable(why));
        server.useFromThisProcess();

        SpeechDispatcher voice(SpeechDispatcher::Bounds{.startMs = 120000});
        voice.prepare();
        QTRY_VERIFY_WITH_TIMEOUT(voice.state() != Speech::State::Unknown, 130000);
        QVERIFY2(voice.state() == Speech::State::Available, qPrintable(voice.reason()));

        QLocalSocket reader;
        reader.connectToServer(SpeechDispatcher::socketPath());
        QVERIFY(reader.waitForConnected(10000));
        QByteArray heard;
        connect(&reader, &QLocalSocket::readyRead, this, [&] { heard += reader.readAll(); });
        reader.write("SET self CLIENT_NAME test:reader:main\r\nSET self NOTIFICATION ALL on\r\nSPEAK\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(heard.contains("\r\n230 "), 10000);
        reader.write(QStringLiteral("Ez egy hosszú mondat, amelyet egy képernyőolvasó mond. ").repeated(80).toUtf8()
                     + "\r\n.\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(heard.contains("\r\n701 BEGIN"), 20000);
        const qsizetype begun = heard.size();

        voice.say(kSentence);
        QTest::qWait(500);
        voice.say(QStringLiteral("Kati a postára megy."));
        QTest::qWait(500);
        voice.stop();
        voice.shutDown(); // cancels once more, and hangs up
        // The service has read both cancels once it answers the reader again.
        reader.write("GET language\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(heard.contains("251 OK"), 10000);
        QVERIFY2(!heard.mid(begun).contains("703"), heard.mid(begun).constData());
        reader.write("CANCEL self\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(heard.contains("703 CANCELED"), 10000); // the reader's text was still being said
    }

    // A service that takes the connection and never answers: given up after the
    // start bound with its reason; saying and shutting down never wait for it.
    void silentServiceGivenUp()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QLocalServer silent;
        QVERIFY(silent.listen(dir.filePath(QStringLiteral("silent.sock"))));
        QList<QLocalSocket *> held;
        connect(&silent, &QLocalServer::newConnection, this, [&] {
            while (QLocalSocket *client = silent.nextPendingConnection())
                held << client;
        });
        qputenv("SPEECHD_ADDRESS", ("unix_socket:" + silent.fullServerName()).toUtf8());

        SpeechDispatcher voice(SpeechDispatcher::Bounds{.startMs = 1000, .speakBaseMs = 1000, .speakPerCharMs = 10});
        voice.prepare();
        voice.say(kSentence);
        QTRY_VERIFY_WITH_TIMEOUT(voice.state() == Speech::State::Unavailable, 20000);
        QCOMPARE(voice.reason(), SpeechDispatcher::reasonText(SpeechDispatcher::Failure::NoAnswer));
        QCOMPARE(held.size(), 1); // it did connect, and waited for an answer
        // It let the service go: the service's end of the connection reads the hang-up.
        QByteArray sent;
        QTRY_VERIFY((sent += held.first()->readAll()).endsWith("CANCEL self\r\nQUIT\r\n"));
        voice.say(kSentence);
        voice.shutDown(); // returns without an answer
        silent.close();
        qDeleteAll(held);
    }
};

QTEST_GUILESS_MAIN(TestSpeechChain)
#include "test_speech_chain.moc"
