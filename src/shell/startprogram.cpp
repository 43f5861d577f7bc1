#include "shell/startprogram.h"

#include "platform/pictures.h"
#include "shell/fonts.h"
#include "shell/windows.h"

#include <QApplication>

namespace k04d {

void startProgram()
{
    installFontSubstitutions();
    // The application's title. Not set as the display name, which the window
    // system would append to every window caption.
    QApplication::setApplicationName(QStringLiteral("Kvatoli 04"));
    QApplication::setWindowIcon(programIcon());
    showAbout();
}

} // namespace k04d
