#pragma once

#include <optional>

namespace k04d {

// Reads the command line before any window exists: answers --help and --version,
// rejects unknown arguments, and refuses to start without a display.
// Returns the exit status when the program should stop here.
std::optional<int> handleCommandLine(int argc, char *argv[]);

} // namespace k04d
