#include "shell/startprogram.h"

#include "platform/pictures.h"
#include "shell/aboutwindow.h"
#include "shell/appinfo.h"
#include "shell/classwindow.h"
#include "shell/colours.h"
#include "shell/commandline.h"
#include "shell/desktopcolours.h"
#include "shell/fonts.h"
#include "shell/textsize.h"
#include "shell/windows.h"

#include <QApplication>

namespace k04d {

void startProgram()
{
    installFontSubstitutions();
    // The application's title, version and desktop id. Not set as the display name,
    // which the window system would append to every window caption.
    appinfo::nameApplication();
    // The windows without a design (message boxes, the handbook) at the chosen text size,
    // and every window in its colours from the first: no flash of other colours.
    applyTextSizeToApplication();
    applyColoursToApplication();
    QApplication::setWindowIcon(programIcon());
    if (const QString folder = requestedClassFolder(); !folder.isEmpty()) {
        // A teacher's start: the class view alone, and closing it ends the program.
        ClassWindow *classView = showClassWindow(folder);
        classView->setEndsProgram(true);
        followDesktopColoursOnceDrawn(classView);
        return;
    }
    // The desktop is asked for its colours once the first window is on the screen.
    followDesktopColoursOnceDrawn(showAbout());
}

} // namespace k04d
