#pragma once

namespace k04d {

// Installs, once, what a screen reader is given for the buttons that stay
// reachable while greyed (forms/reachablebutton; see buttonaccessible.cpp).
void installButtonInterfaces();

} // namespace k04d
