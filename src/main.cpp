#include "platform/speech.h"
#include "shell/commandline.h"
#include "shell/language.h"
#include "shell/startprogram.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = k04d::handleCommandLine(argc, argv))
        return *status;
    QApplication app(argc, argv);
    k04d::useLanguage(k04d::requestedLocale());
    k04d::startProgram();
    const int status = app.exec();
    // A speech service that never answered holds a thread of ours in Qt's speech
    // plugin; ending at once, without unloading the plugin, never waits for it.
    // (Only our own streams are flushed: libspeechd's socket stream stays locked
    // by its reader while the service is silent.)
    if (k04d::speechThreadStuck()) {
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(status);
    }
    return status;
}
