#include "shell/startprogram.h"

#include "platform/pictures.h"
#include "shell/appinfo.h"
#include "shell/classwindow.h"
#include "shell/commandline.h"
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
    if (const QString folder = requestedClassFolder(); !folder.isEmpty()) {
        // A teacher's start: the class view alone, and closing it ends the program.
        showClassWindow(folder)->setEndsProgram(true);
        return;
    }
    showAbout();
}

} // namespace k04d
