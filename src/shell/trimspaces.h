#pragma once
#include <QString>

namespace k04d {

// The text without leading and trailing spaces. Only the space character is
// cut, as the learner's padding; every other character typed counts.
QString trimSpaces(const QString &text);

} // namespace k04d
