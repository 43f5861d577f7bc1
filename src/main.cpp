/*
 * Handles command-line options, which may end the program at once, then sets the language and
 * starts the first window.
 */
#include "shell/commandline.h"
#include "shell/language.h"
#include "shell/startprogram.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = k04d::handleCommandLine(argc, argv))
        return *status;
    QApplication app(argc, argv);
    k04d::useLanguage(k04d::requestedLocale());
    k04d::startProgram();
    return app.exec();
}
