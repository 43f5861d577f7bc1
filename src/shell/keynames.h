#pragma once
#include <QString>

namespace k04d {

// A key of an English keyboard named in words, in the language on screen
// ("grave accent" for `); empty for a key without a name here. The key line
// and the handbook's key tables both name their keys from this one table, so
// that a learner hears and reads the same name for a key wherever it stands.
QString keyName(char16_t key);

} // namespace k04d
