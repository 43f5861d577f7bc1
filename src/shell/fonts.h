#pragma once

namespace k04d {

// Maps the designs' font names to installed metric-compatible fonts that show
// every Hungarian letter. Must run before the first widget is built.
void installFontSubstitutions();

} // namespace k04d
