#include "shell/startprogram.h"

#include "platform/pictures.h"
#include "shell/appinfo.h"
#include "shell/fonts.h"
#include "shell/windows.h"

#include <QApplication>

namespace k04d {

void startProgram()
{
    installFontSubstitutions();
    // The application's title, version and desktop id. Not set as the display name,
    // which the window system would append to every window caption.
    appinfo::nameApplication();
    QApplication::setWindowIcon(programIcon());
    showAbout();
}

} // namespace k04d
