#include "shell/helpkey.h"

#include "shell/handbook.h"
#include "shell/helpwindow.h"
#include "shell/textsize.h"

#include <QShortcut>
#include <QWidget>

namespace k04d {

void openHelp(QWidget *window)
{
    QWidget *top = window ? window->window() : nullptr;
    showHelpWindow(handbookPageFor(top ? top->objectName() : QString()), top);
}

void installHelpKey(QWidget *window)
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_F1), window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, [window] { openHelp(window); });
    // Every window that has F1 has the text size keys too.
    installTextSizeKeys();
}

} // namespace k04d
