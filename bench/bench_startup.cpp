// How long the splash takes to appear, beside a bare window for comparison, in
// English and with each translation loaded; what loading a translation costs in
// time and memory. Run under a real X server (or offscreen): ./build-tests/bench_startup
#include "shell/common.h"
#include "shell/language.h"
#include "shell/startprogram.h"
#include "support/program.h"
#include "temporaryhistory.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double timeBareWindow()
{
    QElapsedTimer clock;
    clock.start();
    QWidget window;
    window.resize(363, 227);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return -1;
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double timeSplash()
{
    k04d::test::resetProgram();
    QElapsedTimer clock;
    clock.start();
    k04d::startProgram();
    QWidget *splash = k04d::test::visibleWindow(QStringLiteral("sobre"));
    if (!splash || !QTest::qWaitForWindowExposed(splash))
        return -1;
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Resident memory of this process in kB, from /proc.
long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    k04d::bench::TemporaryHistory history;
    std::vector<double> bare, splash;
    for (int run = 0; run < 15; ++run) {
        bare.push_back(timeBareWindow());
        splash.push_back(timeSplash());
    }
    k04d::test::resetProgram();
    // What the splash adds on top of mapping a window must stay within a third of it.
    std::printf("first start: bare window %.1f ms, splash %.1f ms\n", bare.front(), splash.front());
    std::printf("median:      bare window %.1f ms, splash %.1f ms, added %.1f ms (budget %.1f ms)\n",
                median(bare), median(splash), median(splash) - median(bare), median(bare) / 3);

    // The same with a translation loaded (the program's and Qt's own), as at a German or
    // Hungarian desktop; loading it is part of the start.
    for (const char *language : {"de", "hu"}) {
        const long before = residentKilobytes();
        QElapsedTimer clock;
        clock.start();
        k04d::useLanguage(QLocale(QString::fromLatin1(language)));
        const double loading = static_cast<double>(clock.nsecsElapsed()) / 1e6;
        std::vector<double> translated;
        for (int run = 0; run < 15; ++run)
            translated.push_back(timeSplash());
        k04d::test::resetProgram();
        std::printf("%s: loading %.2f ms, %+ld kB resident; splash median %.1f ms, added %.1f ms with loading "
                    "(budget %.1f ms)\n",
                    language, loading, residentKilobytes() - before, median(translated),
                    median(translated) + loading - median(bare), median(bare) / 3);
    }
    k04d::useLanguage(QLocale(QLocale::English));
    return 0;
}
