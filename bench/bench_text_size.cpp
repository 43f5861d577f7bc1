// A new text size applied to open windows: timed from Ctrl++ or Ctrl+- until
// the window is painted at the new size, stepping up through the sizes the
// screen offers and back down again. Exercise 5 with a run going (a gap closed,
// one typed into), and the main menu with the Results window open beside it.
// Goal: 100 ms, a change that feels immediate.
//
//   ./build-rel/bench_text_size
#include "benchsupport.h"

#include "shell/textsize.h"
#include "support/program.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>

using namespace k04d;
using namespace k04d::bench;

namespace {

constexpr double kGoalMs = 100;
constexpr int kRounds = 5;

// Times each step of the text size in `window`, up as far as it fits and down again.
std::vector<double> timeSteps(QWidget *window)
{
    std::vector<double> times;
    PaintWatch painted;
    for (int round = 0; round < kRounds; ++round) {
        for (int direction : {+1, -1}) {
            while (nextTextSize(window, direction) != 0) {
                painted.arm(window->objectName());
                QElapsedTimer clock;
                clock.start();
                QWidget *focused = QApplication::focusWidget();
                QTest::keyClick(focused && focused->window() == window ? focused : window,
                                direction > 0 ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
                if (!painted.wait())
                    qFatal("%s was not painted", qPrintable(window->objectName()));
                times.push_back(elapsedMs(clock));
            }
        }
    }
    return times;
}

void report(const char *what, std::vector<double> times)
{
    const double slowest = times.empty() ? 0 : *std::max_element(times.begin(), times.end());
    std::printf("%-44s median %6.1f ms, slowest %6.1f ms over %zu changes (goal %.0f ms)\n", what, median(times),
                slowest, times.size(), kGoalMs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const test::MessageLog messages; // a wrong answer would otherwise wait for OK
    test::resetProgram();
    QWidget *exercise = test::openExercise(Exercise::E5);
    // The keys go to the window's controls directly: without a window manager it may not become active.
    if (!QTest::qWaitForWindowExposed(exercise))
        qFatal("Exercise 5 was not shown");
    test::click(test::button(exercise, QStringLiteral("Command1")));
    QLineEdit *gap = test::edit(exercise, QStringLiteral("Text14(0)"));
    test::click(gap);
    test::type(gap, QStringLiteral("et"));
    test::pressEnter(gap);
    test::click(test::edit(exercise, QStringLiteral("Text14(1)")));
    test::type(QApplication::focusWidget(), QStringLiteral("e"));
    report("exercise 5, a run going", timeSteps(exercise));

    test::closeAllWindows();
    QWidget *menu = test::openMainMenu();
    test::control<QAction>(menu, QStringLiteral("mnuResults"))->trigger();
    if (!QTest::qWaitForWindowExposed(menu))
        qFatal("The main menu was not shown");
    report("main menu, the Results window open", timeSteps(menu));
    setTextSize(100);
    return 0;
}
