#pragma once
#include <QString>

namespace k04d {

// The Results window's summary: a line for each exercise done (when, the last
// whole run's score, its missed items due today, waiting for a later day and
// learnt, both variants together); a sentence when there is none.
// Shown above the runs, and said on opening and by Ctrl+L.
QString resultsSummary();

} // namespace k04d
