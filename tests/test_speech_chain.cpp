// The program's voice through the real chain: QTextToSpeech, speech-dispatcher
// and espeak-ng. The test starts its own speech-dispatcher in a private home and
// runtime folder, with ALSA writing the sound into a file over the null device,
// and checks that the Hungarian voice was chosen and that a sentence gave sound
// about as long as espeak-ng's own rendering of it. A service that never answers
// is given up after its bound, and nothing waits for it.
#include "platform/qtspeech.h"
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

// libspeechd reads espeak-ng's voice list (half a megabyte) with strstr, line by
// line; AddressSanitizer's check of each call measures the whole rest of the
// list, which makes the reading quadratic: minutes instead of a second.
extern "C" __attribute__((visibility("default"))) const char *__asan_default_options()
{
    return "intercept_strstr=0";
}

// Qt's speech-dispatcher plugin (6.4) never frees the module list it asks
// libspeechd for when it connects; a leak of theirs, once per connection.
extern "C" __attribute__((visibility("default"))) const char *__lsan_default_suppressions()
{
    return "leak:libspeechd.so\n";
}

class TestSpeechChain : public QObject
{
    Q_OBJECT

private slots:
    // A computer without Qt's speech plugin: the voice is unavailable, and the
    // reason names the packages to install. Qt scans its plugin folders once per
    // process, so the check runs in a child of this test that sees no plugins.
    void missingPluginGivesReason()
    {
        if (!qEnvironmentVariableIsSet("K04D_NO_PLUGINS")) {
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("K04D_NO_PLUGINS"), QStringLiteral("1"));
            child.setProcessEnvironment(environment);
            child.setProcessChannelMode(QProcess::ForwardedChannels);
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("missingPluginGivesReason")});
            QVERIFY(child.waitForFinished(60000));
            QCOMPARE(child.exitCode(), 0);
            return;
        }
        QTemporaryDir nowhere;
        QCoreApplication::setLibraryPaths({nowhere.path()});
        QtSpeech voice;
        voice.prepare();
        voice.say(kSentence);
        QTRY_VERIFY_WITH_TIMEOUT(voice.state() != Speech::State::Unknown, 20000);
        QCOMPARE(voice.state(), Speech::State::Unavailable);
        QCOMPARE(voice.reason(), QtSpeech::reasonText(QtSpeech::Failure::NoPlugin));
        QVERIFY(voice.reason().contains(QStringLiteral("qt6-speech-speechd-plugin")));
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

        // Listing espeak-ng's thousands of voices is slow in a sanitizer build.
        QtSpeech voice(QtSpeech::Bounds{.startMs = 120000});
        QSignalSpy finished(&voice, &QtSpeech::finishedSpeaking);
        QElapsedTimer clock;
        clock.start();
        voice.prepare();
        QTRY_VERIFY_WITH_TIMEOUT(voice.state() != Speech::State::Unknown, 130000);
        qInfo("voice ready after %lld ms", static_cast<long long>(clock.elapsed()));
        QVERIFY2(voice.state() == Speech::State::Available, qPrintable(voice.reason()));
        QVERIFY2(voice.voiceName().endsWith(QStringLiteral("hu_HU")), qPrintable(voice.voiceName()));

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
        QtSpeech voice(QtSpeech::Bounds{.startMs = 120000, .speakBaseMs = 2000, .speakPerCharMs = 10});
        QSignalSpy finished(&voice, &QtSpeech::finishedSpeaking);
        voice.prepare();
        QTRY_VERIFY_WITH_TIMEOUT(voice.state() != Speech::State::Unknown, 130000);
        QVERIFY2(voice.state() == Speech::State::Available, qPrintable(voice.reason()));
        voice.say(kSentence);
        QTRY_VERIFY_WITH_TIMEOUT(voice.state() == Speech::State::Unavailable, 20000);
        QCOMPARE(voice.reason(), QtSpeech::reasonText(QtSpeech::Failure::StoppedAnswering));
        QCOMPARE(finished.count(), 0);
        voice.shutDown();
        QVERIFY(!voice.threadStuck()); // the engine itself still answers; it let go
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

        // Kept to the end of the process, like the program's own voice, as its
        // thread may still be stuck in the service when the test ends.
        static QtSpeech *voice = nullptr;
        voice = new QtSpeech(QtSpeech::Bounds{.startMs = 1000, .speakBaseMs = 1000, .speakPerCharMs = 10});
        voice->prepare();
        voice->say(kSentence);
        QTRY_VERIFY_WITH_TIMEOUT(voice->state() == Speech::State::Unavailable, 20000);
        QCOMPARE(voice->reason(), QtSpeech::reasonText(QtSpeech::Failure::NoAnswer));
        QVERIFY(!voice->threadStuck());
        QVERIFY(!held.isEmpty()); // it did connect, and is stuck waiting for an answer
        voice->say(kSentence);
        voice->shutDown();
        QVERIFY(voice->threadStuck()); // so the program ends without waiting for it
        silent.close();
        qDeleteAll(held);
    }
};

QTEST_GUILESS_MAIN(TestSpeechChain)
#include "test_speech_chain.moc"
