#pragma once
#include <QString>

namespace k04d::store {

// The learner's choices kept from one start to the next, through QSettings in the
// settings file (keptplaces.h): Read aloud, Explain mistakes and the looks. The
// window's place on top and the language come from the command line and the
// desktop at every start.
bool keptReadAloud();
void keepReadAloud(bool on);
// On unless the learner turned it off.
bool keptExplainMistakes();
void keepExplainMistakes(bool on);

// The text size, in percent of the designs; 100 when none was kept.
int keptTextSize();
void keepTextSize(int percent);

// The colours chosen ("desktop", "light", "dark", "high-contrast"); empty when none was kept.
QString keptColours();
void keepColours(const QString &colours);
// The colours the desktop asked for when it last told the program, to start in
// them before it can be asked again; empty when it never told.
QString keptDesktopColours();
void keepDesktopColours(const QString &colours);

} // namespace k04d::store
