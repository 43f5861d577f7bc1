#pragma once

namespace k04d {

// Explain mistakes is one switch for the whole program, shared by every
// exercise window: on, a wrong answer's box and the solution's box name the
// rule behind the right answer below their own text. On by default; the
// learner's choice is kept for the next start (store/preferences.h).
bool explainMistakesOn();

// At start: as the learner left it.
void startExplainMistakes();
// The learner's choice: switched and kept.
void chooseExplainMistakes(bool on);

} // namespace k04d
