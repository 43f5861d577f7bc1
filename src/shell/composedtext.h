#pragma once
#include <QString>

namespace k04d {

// Typed or pasted text in Unicode normalisation form C. Text pasted from some
// sources arrives decomposed (É as E + U+0301); composed, it compares equal to
// the answers, which are written with composed letters.
QString composed(const QString &text);

} // namespace k04d
