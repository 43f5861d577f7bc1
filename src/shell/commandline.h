#pragma once

#include <QLocale>

#include <optional>

namespace k04d {

// Reads the command line before any window exists: answers --help and --version,
// rejects unknown arguments, and refuses to start without a display.
// Returns the exit status when the program should stop here.
std::optional<int> handleCommandLine(int argc, char *argv[]);

// The language asked for with --language=de|hu|en, or the desktop's languages.
QLocale requestedLocale();

// The folder given with --class FOLDER (absolute), or empty: the program then
// opens the class view over it instead of the exercises.
QString requestedClassFolder();

} // namespace k04d
