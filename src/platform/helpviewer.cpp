#include "platform/helpviewer.h"

#include "platform/messagebox.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace k04d {

namespace {
bool openWithDesktop(const QString &absolutePath)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath));
}
HelpOpener &opener()
{
    static HelpOpener current = openWithDesktop;
    return current;
}
} // namespace

void openHelpFile(QWidget *parent, const QString &path)
{
    // The name is taken as a plain absolute path: a relative one would depend
    // on the directory the program was started from.
    const QFileInfo file(QDir::fromNativeSeparators(path));
    if (file.isAbsolute() && file.isFile() && file.isReadable()
        && opener()(file.absoluteFilePath()))
        return;
    showMessage(parent,
                QStringLiteral("The help file %1 cannot be opened: help is not installed on this computer.")
                    .arg(path),
                QStringLiteral("Help"), MessageIcon::Information);
}

void setHelpOpener(HelpOpener newOpener)
{
    opener() = newOpener ? newOpener : openWithDesktop;
}

} // namespace k04d
