#pragma once
#include "forms/looks.h"

#include <QString>
#include <optional>

namespace k04d {

// The colours of the whole program: the learner follows the desktop (what the
// freedesktop portal says, desktopcolours.h) or chooses a scheme. The choice
// is kept for the next start (store/preferences.h); --colours sets a scheme for
// one start without changing what is kept.
enum class ColoursChoice { FollowDesktop, Light, Dark, HighContrast };
ColoursChoice coloursChoice();
// What the desktop asked for when it last told the program; Light when it never did.
ColourScheme desktopScheme();

// The names the command line and the kept settings use: "light", "dark", "high-contrast".
QString schemeName(ColourScheme scheme);
std::optional<ColourScheme> schemeNamed(const QString &name);

// At start, before the application exists: the kept choice, or `forThisStart`.
// Following the desktop starts in what it asked for last, so that the first
// window comes in the right colours before the desktop can be asked.
void startColours(std::optional<ColourScheme> forThisStart);
// Once the application exists, before the first window: its palette and frames
// in the scheme (nothing to do in Light).
void applyColoursToApplication();

// Switches at once: every open window is given its colours again in place.
void setColoursChoice(ColoursChoice choice);
// The learner's choice: switched and kept.
void chooseColours(ColoursChoice choice);
// The desktop's wish, told by the portal: kept, and followed where the learner follows it.
void setDesktopScheme(ColourScheme scheme);

} // namespace k04d
