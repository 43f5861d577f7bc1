#pragma once

namespace k04d {

// Installs, once, what a screen reader is given for the program's text boxes
// and labels in place of Qt's own (see lineeditaccessible.cpp), and for menu
// items (menuitemaccessible.cpp), text browsers (documentaccessible.cpp) and
// buttons that stay reachable while greyed (buttonaccessible.cpp).
void installScreenReaderInterfaces();

} // namespace k04d
