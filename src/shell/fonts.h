#pragma once

namespace k04d {

// Maps the designs' font names to installed metric-compatible fonts that show
// every Hungarian letter. Must run before the first widget is built: the forms
// then ask for the installed fonts by name (forms/units).
void installFontSubstitutions();

} // namespace k04d
