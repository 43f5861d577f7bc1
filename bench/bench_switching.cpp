// Switching between the main menu and the exercises, as a learner does over a
// long lesson: click a picture button, wait until the exercise window is
// painted, click Close, wait until the main menu is painted; the eight
// exercises in turn, one per cycle. Reports the median time of both switches
// and the resident memory after cycles 1, 100 and 1,000, for the program and
// for plain Qt windows built the same way (the floor), each in a process of
// its own, and compares them with the goals.
//
//   bench_switching [--cycles N]              both, then the comparison
//   bench_switching --program|--floor [--cycles N]   one of them
//
// Run under a real X server (xvfb-run -a) for realistic figures, or offscreen.
#include "benchsupport.h"
#include "temporaryhistory.h"
#include "plainwindows.h"

#include "shell/common.h"
#include "shell/fonts.h"
#include "shell/mainmenu.h"
#include "shell/windows.h"
#include "support/program.h"

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <cstdio>
#include <cstring>
#include <memory>

using namespace k04d;
using namespace k04d::bench;

namespace {

const char *const kMenuButtons[] = {"AniButton1",     "AniButton3", "AniPushButton1", "AniPushButton2",
                                    "AniPushButton3", "AniButton2", "AniPushButton4", "AniButton4"};
const char *const kWindows[] = {"k04d1a", "k04d1b", "k04d2a", "k04d2b", "k04d2c", "k04d3", "k04d4", "k04d5"};
const QString kMenu = QStringLiteral("alap");
const QString kClose = QStringLiteral("Command3");
constexpr int kCheckpoints[] = {1, 100, 1000};

// The floor: plain windows of the same designs, wired like the program's.
class PlainProgram
{
public:
    PlainProgram()
    {
        {
            MainMenu menu;
            m_designs.insert(kMenu, readDesign(menu));
        }
        for (Exercise exercise : kAllExercises) {
            std::unique_ptr<QWidget> window(createExerciseWindow(exercise));
            auto *main = qobject_cast<QMainWindow *>(window.get());
            m_designs.insert(main->objectName(), readDesign(*main));
        }
        test::resetProgram();
    }

    QWidget *open(const QString &name)
    {
        QMainWindow *window = buildPlainWindow(m_designs.value(name));
        if (name == kMenu) {
            for (int i = 0; i < 8; ++i)
                wire(window, QString::fromLatin1(kMenuButtons[i]), QString::fromLatin1(kWindows[i]));
        } else {
            wire(window, kClose, kMenu);
        }
        window->show();
        window->raise();
        window->activateWindow();
        return window;
    }

private:
    void wire(QMainWindow *window, const QString &buttonName, const QString &target)
    {
        auto *button = window->findChild<QAbstractButton *>(buttonName);
        QObject::connect(button, &QAbstractButton::clicked, window, [this, window, target] {
            open(target);
            window->close();
        });
    }

    QHash<QString, PlainDesign> m_designs;
};

struct Figures {
    double openMs = 0, closeMs = 0;
    long rssKb[3] = {-1, -1, -1};
};

// Clicks a control of a visible window and times it until `target` is painted.
double timeSwitch(PaintWatch &watch, const QString &from, const QString &control, const QString &target)
{
    QWidget *window = test::visibleWindow(from);
    if (!window)
        qFatal("No window %s on show", qPrintable(from));
    watch.arm(target);
    QElapsedTimer clock;
    clock.start();
    test::click(test::control<QWidget>(window, control));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!watch.wait())
        qFatal("%s was not painted", qPrintable(target));
    return elapsedMs(clock);
}

Figures runCycles(int cycles)
{
    PaintWatch watch;
    std::vector<double> opens, closes;
    Figures figures;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        const int index = (cycle - 1) % 8;
        const QString exercise = QString::fromLatin1(kWindows[index]);
        opens.push_back(timeSwitch(watch, kMenu, QString::fromLatin1(kMenuButtons[index]), exercise));
        closes.push_back(timeSwitch(watch, exercise, kClose, kMenu));
        for (int i = 0; i < 3; ++i)
            if (cycle == kCheckpoints[i])
                figures.rssKb[i] = residentKb();
    }
    figures.openMs = median(opens);
    figures.closeMs = median(closes);
    return figures;
}

// The offscreen platform warns at every raise().
QtMessageHandler standardHandler = nullptr;
void quietRaise(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!text.contains(QLatin1String("does not support raise()")))
        standardHandler(type, context, text);
}

// One side in this process; prints a line the comparing parent reads.
int runOne(int argc, char *argv[], bool floor, int cycles)
{
    QApplication app(argc, argv);
    k04d::bench::TemporaryHistory history;
    standardHandler = qInstallMessageHandler(quietRaise);
    test::resetProgram();
    PaintWatch watch;
    std::unique_ptr<PlainProgram> plain;
    watch.arm(kMenu);
    // The program keeps its background window behind the others; so does the floor,
    // or the X server would repaint its bare screen at every close.
    std::unique_ptr<QWidget> background;
    if (floor) {
        plain = std::make_unique<PlainProgram>();
        background = std::make_unique<QWidget>();
        background->showMaximized();
        plain->open(kMenu);
    } else {
        test::openMainMenu();
    }
    watch.wait();
    const Figures figures = runCycles(cycles);
    std::printf("result %s %.3f %.3f %ld %ld %ld\n", floor ? "floor" : "program", figures.openMs, figures.closeMs,
                figures.rssKb[0], figures.rssKb[1], figures.rssKb[2]);
    std::fflush(stdout);
    return 0;
}

bool runChild(const char *self, const char *mode, int cycles, Figures &figures)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(self),
                {QString::fromLatin1(mode), QStringLiteral("--cycles"), QString::number(cycles)});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return false;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 7 && fields[0] == "result") {
            figures.openMs = fields[2].toDouble();
            figures.closeMs = fields[3].toDouble();
            for (int i = 0; i < 3; ++i)
                figures.rssKb[i] = fields[4 + i].toLong();
            return true;
        }
    }
    return false;
}

double mb(long kb) { return kb < 0 ? 0 : static_cast<double>(kb) / 1024.0; }

void printRow(const char *name, const Figures &f)
{
    std::printf("%-14s %9.2f %9.2f %10.1f %10.1f %10.1f\n", name, f.openMs, f.closeMs, mb(f.rssKb[0]),
                mb(f.rssKb[1]), mb(f.rssKb[2]));
}

const char *verdict(bool met) { return met ? "met" : "NOT MET"; }

int compare(const char *self, int cycles)
{
    Figures floor, program;
    if (!runChild(self, "--floor", cycles, floor) || !runChild(self, "--program", cycles, program)) {
        std::fprintf(stderr, "a benchmark process failed\n");
        return 1;
    }
    std::printf("switching, %d cycles (main menu -> exercise -> Close, the eight in turn), platform %s\n", cycles,
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "xcb" : qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("%-14s %9s %9s %10s %10s %10s\n", "", "open ms", "close ms", "RSS@1 MB", "RSS@100", "RSS@1000");
    printRow("plain Qt floor", floor);
    printRow("program", program);
    const double openRatio = program.openMs / floor.openMs;
    const double closeRatio = program.closeMs / floor.closeMs;
    std::printf("goal: median open  within 1.3x the floor:  %.2fx  %s\n", openRatio, verdict(openRatio <= 1.3));
    std::printf("goal: median close within 1.3x the floor:  %.2fx  %s\n", closeRatio, verdict(closeRatio <= 1.3));
    if (program.rssKb[2] >= 0) {
        const double growth = mb(program.rssKb[2]) - mb(program.rssKb[1]);
        std::printf("goal: RSS@1000 at most 1 MB above RSS@100: %+.2f MB  %s\n", growth, verdict(growth <= 1.0));
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    int cycles = 1000;
    const char *mode = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--cycles") && i + 1 < argc)
            cycles = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--program") || !std::strcmp(argv[i], "--floor"))
            mode = argv[i];
    }
    if (mode)
        return runOne(argc, argv, !std::strcmp(mode, "--floor"), cycles);
    QCoreApplication app(argc, argv);
    return compare(argv[0], cycles);
}
