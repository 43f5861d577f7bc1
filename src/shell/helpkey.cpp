#include "shell/helpkey.h"

#include "platform/helpviewer.h"

#include <QShortcut>
#include <QWidget>

namespace k04d {

const char *const kHelpFile = "c:\\kvatoli\\kvatolid1.hlp";

void openHelp(QWidget *window)
{
    openHelpFile(window, QString::fromLatin1(kHelpFile));
}

void installHelpKey(QWidget *window)
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::Key_F1), window);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, [window] { openHelp(window); });
}

} // namespace k04d
