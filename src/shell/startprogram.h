#pragma once

namespace k04d {

// Everything the program does between creating the QApplication and entering
// its event loop: fonts, names, and the start-up window in splash mode (or,
// started with --class, the class view).
void startProgram();

} // namespace k04d
