#pragma once

namespace k04d::store {

// The learner's choices kept from one start to the next, through QSettings in the
// settings file (keptplaces.h). Only Read aloud is kept: the window's place on top
// and the language come from the command line and the desktop at every start.
bool keptReadAloud();
void keepReadAloud(bool on);

} // namespace k04d::store
