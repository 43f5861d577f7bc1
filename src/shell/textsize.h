#pragma once
#include <QSize>
#include <span>

class QWidget;

namespace k04d {

// The text size of the whole program, a percentage of the designs: every
// window's places, sizes, fonts and pictures, and the font of the windows
// that have no design (message boxes, the handbook, Results). The learner's
// choice is kept for the next start (store/preferences.h); --text-size sets
// it for one start without changing what is kept.
std::span<const int> textSizes();
bool isTextSize(int percent);
int chosenTextSize();

// At start, before the application exists: the kept choice, or `forThisStart`
// when it is one of the sizes.
void startTextSize(int forThisStart);
// Switches to a size at once: every open window is drawn again in place.
void setTextSize(int percent);
// The learner's choice: switched and kept.
void chooseTextSize(int percent);
// Once the application exists: its font at the chosen size.
void applyTextSizeToApplication();

// The size a design window is drawn at now, in percent; 100 for other windows.
double shownScale(const QWidget *window);
// Whether the window fits the screen (its work area) at that size, frame and all.
bool fitsAt(const QWidget *window, int percent);
// Draws a design window at the chosen size where it fits the screen, else at
// the largest size offered that fits, else (when the desktop's own scaling
// already makes it larger than the screen) at the largest scale that fits.
// `outer` is its size with its frame now; returns whether it was drawn again.
bool fitToScreen(QWidget *window, QSize outer);

// The next size up (or down) from what the window shows that fits the screen; 0 when there is none.
int nextTextSize(const QWidget *window, int direction);

// Ctrl++ (Ctrl+=) and Ctrl+- step through the sizes that fit, Ctrl+0 returns
// to 100 %, in every window of the program. Installed once.
void installTextSizeKeys();

} // namespace k04d
