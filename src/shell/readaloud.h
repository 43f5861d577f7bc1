#pragma once

namespace k04d {

// Read aloud is one switch for the whole program, shared by every exercise window.
// The learner's choice in the Options menu is kept for the next start
// (store/preferences.h); --read-aloud turns it on for one start without
// changing what is kept.
bool readAloudOn();
void setReadAloudOn(bool on);

// At start: on when the learner left it on, or when asked for this start only.
void startReadAloud(bool forThisStart);
// The learner's choice: switched and kept.
void chooseReadAloud(bool on);

} // namespace k04d
