/*
 * Asks the desktop for a save path or a folder, unless a test has installed a chooser for that
 * kind of question. Each kind keeps its own chooser.
 */
#include "platform/filedialog.h"

#include "platform/messageguard.h"

#include <QFileDialog>

namespace k04d {

namespace {
SaveFileChooser &chooser()
{
    static SaveFileChooser saved;
    return saved;
}

SaveFileChooser &folderChooser()
{
    static SaveFileChooser saved;
    return saved;
}
} // namespace

QString askSaveFileName(QWidget *parent, const QString &title, const QString &suggested, const QString &filter)
{
    // The dialog runs its own event loop: the window that asked must outlive it.
    const OpenMessageGuard guard(parent);
    // A set chooser answers instead and gets neither parent nor filter; an empty std::function
    // falls through to the real dialog.
    if (chooser())
        return chooser()(title, suggested);
    return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

void setSaveFileChooser(SaveFileChooser chooser_)
{
    chooser() = std::move(chooser_);
}

QString askFolder(QWidget *parent, const QString &title, const QString &start)
{
    const OpenMessageGuard guard(parent);
    if (folderChooser())
        return folderChooser()(title, start);
    return QFileDialog::getExistingDirectory(parent, title, start);
}

void setFolderChooser(SaveFileChooser chooser_)
{
    folderChooser() = std::move(chooser_);
}

} // namespace k04d
