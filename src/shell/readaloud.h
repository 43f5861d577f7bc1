#pragma once

namespace k04d {

// Read aloud is one switch for the whole program: off at start (or on with
// --read-aloud), shared by every exercise window, never saved.
bool readAloudOn();
void setReadAloudOn(bool on);

} // namespace k04d
