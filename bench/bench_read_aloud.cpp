// Read aloud never holds the learner up: time from Enter on a right answer in
// exercise 1a until the next question is painted, with Read aloud off and on.
// "On" speaks through the real chain (our client, speech-dispatcher, espeak-ng),
// with a speech-dispatcher of our own whose sound goes to a file.
//
// Run offscreen or under a real X server: ./build-rel/bench_read_aloud
#include "benchsupport.h"
#include "temporaryhistory.h"

#include "platform/speech.h"
#include "support/drillplay.h"
#include "support/privatespeechd.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <cstdio>

using namespace k04d;
using namespace k04d::bench;

namespace {

constexpr int kRuns = 4; // of 12 answers each

const char *stateName(Speech::State state)
{
    switch (state) {
    case Speech::State::Unknown: return "still starting";
    case Speech::State::Available: return "available";
    case Speech::State::Unavailable: return "unavailable";
    }
    return "?";
}

std::vector<double> timeAnswers(bool readAloud)
{
    std::vector<double> times;
    const test::DrillCase drill = test::drillCase(Exercise::E1a);
    PaintWatch paint;
    for (int run = 0; run < kRuns; ++run) {
        test::resetProgram();
        test::MessageLog messages;
        QWidget *w = test::openActive(Exercise::E1a);
        if (!w)
            qFatal("window not active");
        if (readAloud) {
            w->findChild<QAction *>(QStringLiteral("mnuReadAloud"))->trigger();
            QElapsedTimer clock;
            clock.start();
            while (speech().state() == Speech::State::Unknown && clock.elapsed() < 60000)
                QTest::qWait(50);
        }
        test::click(test::startButton(w));
        while (test::nextButton(w)->isEnabled()) {
            const QString prompt = test::questionBox(w)->text();
            test::fillIn(drill, w, test::answerOf(drill.items, prompt));
            QWidget *box = QApplication::focusWidget();
            paint.arm(QStringLiteral("k04d1a"));
            QElapsedTimer clock;
            clock.start();
            test::pressEnter(box);
            if (!paint.wait())
                qFatal("not painted");
            const double ms = elapsedMs(clock);
            if (test::nextButton(w)->isEnabled()) // the last answer ends the run instead
                times.push_back(ms);
            // A learner reads the next word before typing; the voice speaks meanwhile.
            QTest::qWait(150);
        }
    }
    return times;
}

double percentile90(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() * 9 / 10];
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    k04d::bench::TemporaryHistory history;
    test::PrivateSpeechDispatcher server;
    QString why;
    if (test::PrivateSpeechDispatcher::executable().isEmpty())
        std::printf("speech-dispatcher is not installed: Read aloud stays unavailable\n");
    else if (!server.start(&why))
        std::printf("private speech-dispatcher: %s\n", qPrintable(why));
    else
        server.useFromThisProcess();

    const std::vector<double> off = timeAnswers(false);
    const std::vector<double> on = timeAnswers(true);
    std::printf("voice: %s%s\n", stateName(speech().state()),
                speech().state() == Speech::State::Unavailable ? qPrintable(QStringLiteral(" (") + speech().reason() + QLatin1Char(')')) : "");
    std::printf("right answer -> next question painted, %zu answers each (goal: the same within noise)\n", off.size());
    std::printf("  Read aloud off: median %.2f ms, 90th percentile %.2f ms\n", median(off), percentile90(off));
    std::printf("  Read aloud on:  median %.2f ms, 90th percentile %.2f ms\n", median(on), percentile90(on));
    test::resetProgram();
    shutDownSpeech();
    server.stop();
    if (QFile::exists(server.soundFile()))
        std::printf("sound written by the voice: %lld bytes in %s\n",
                    static_cast<long long>(QFile(server.soundFile()).size()), qPrintable(server.soundFile()));
    return 0;
}
