#pragma once

namespace k04d {

// Maps the designs' font names to the installed fonts that stand in for them
// (forms/units), for any font named outside the forms, which ask for the installed
// fonts by name. Runs before the first widget is built.
void installFontSubstitutions();

} // namespace k04d
