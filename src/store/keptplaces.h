#pragma once
#include <QString>

namespace k04d::store {

// Where the program keeps what outlives it, by the freedesktop base-directory
// rules: an XDG_* variable that is set to an absolute path, else the default under
// HOME. Read from the environment at every call (Qt 6.4 knows no state location).

// $XDG_STATE_HOME/kvatoli04 or ~/.local/state/kvatoli04; empty when there is no
// home to keep it in.
QString historyFolder();
// $XDG_CONFIG_HOME/kvatoli04/kvatoli04.conf or ~/.config/kvatoli04/kvatoli04.conf; empty likewise.
QString settingsFile();

} // namespace k04d::store
