#pragma once

namespace k04d {

// Installs, once, what a screen reader is given for the program's checkable
// menu items and those that say why they are greyed (see menuitemaccessible.cpp).
void installMenuItemInterfaces();

} // namespace k04d
