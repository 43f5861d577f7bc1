#pragma once
#include <QString>

class QWidget;

namespace k04d {

// Opens a help file with the desktop's viewer for it. Where the file is not
// there, or no viewer is registered, an information message says that help is
// not installed. Nothing is run through a shell.
void openHelpFile(QWidget *parent, const QString &path);

// Tests may replace the desktop's opener; it returns whether a viewer took the file.
using HelpOpener = bool (*)(const QString &absolutePath);
void setHelpOpener(HelpOpener opener);

} // namespace k04d
