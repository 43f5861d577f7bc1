#pragma once

namespace k04d::store {

// The learner's choices kept from one start to the next, through QSettings in the
// settings file (keptplaces.h). Read aloud and Explain mistakes are kept: the
// window's place on top and the language come from the command line and the
// desktop at every start.
bool keptReadAloud();
void keepReadAloud(bool on);
// On unless the learner turned it off.
bool keptExplainMistakes();
void keepExplainMistakes(bool on);

} // namespace k04d::store
