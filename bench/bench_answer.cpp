// Checking a 1 MB answer: a learner pastes a megabyte of text into an answer
// box, a gap or the sentence box and presses Enter; timed from Enter until the
// wrong-answer message is recorded. A line edit keeps what it can hold (a drill
// box or a gap 32,767 characters; the sentence box everything).
//
// Run offscreen or under a real X server: ./build-rel/bench_answer
#include "benchsupport.h"
#include "temporaryhistory.h"

#include "shell/common.h"
#include "support/program.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>

using namespace k04d;
using namespace k04d::bench;

namespace {

struct Case {
    const char *name;
    Exercise exercise;
};
constexpr Case kCases[] = {
    {"1a answer box", Exercise::E1a},
    {"3 sentence box", Exercise::E3},
    {"4 first gap", Exercise::E4},
};
// A pathological paste may take a moment, but no longer than the second after
// which a learner loses the thread.
constexpr double kGoalMs = 1000;
constexpr int kRuns = 5;

// About a megabyte of a wrong answer, with runs of blanks for the cleaning to do.
QString megabyte()
{
    const QString piece = QStringLiteral("Xy zz  qq   ");
    return piece.repeated((1 << 20) / piece.size());
}

// Opens the window, presses Start, pastes into the focused box and times Enter.
double timeCheck(Exercise exercise, qsizetype &held, QString &message)
{
    test::resetProgram();
    test::MessageLog log;
    QWidget *window = test::openExercise(exercise);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window))
        qFatal("window not active");
    test::click(test::button(window, QStringLiteral("Command1")));
    QWidget *box = QApplication::focusWidget();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    held = qobject_cast<QLineEdit *>(box) ? static_cast<QLineEdit *>(box)->text().size() : -1;
    log.clear();
    QElapsedTimer clock;
    clock.start();
    test::pressEnter(box);
    const double ms = elapsedMs(clock);
    message = log.messages.isEmpty() ? QStringLiteral("(no message)") : log.lastText();
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    k04d::bench::TemporaryHistory history;
    const QString text = megabyte();
    QApplication::clipboard()->setText(text);
    std::printf("checking a pasted answer of %lld characters, median of %d (goal: within %.0f ms)\n",
                static_cast<long long>(text.size()), kRuns, kGoalMs);
    for (const Case &entry : kCases) {
        std::vector<double> times;
        qsizetype held = 0;
        QString message;
        for (int run = 0; run < kRuns; ++run)
            times.push_back(timeCheck(entry.exercise, held, message));
        const double ms = median(times);
        std::printf("%-15s holds %8lld chars: %8.2f ms  %s  (message: %s)\n", entry.name,
                    static_cast<long long>(held), ms, ms <= kGoalMs ? "met" : "NOT MET",
                    qPrintable(message.left(40).simplified()));
    }
    test::resetProgram();
    return 0;
}
