#pragma once

class QWidget;

namespace k04d {

// The mouse pointer shapes a window can ask for.
enum class Pointer { Default, Arrow, Hourglass };

void setPointer(QWidget *window, Pointer pointer);
// Sets the pointer once the window has drawn itself for the first time. Reading
// a shape from the pointer theme takes some milliseconds and memory that need not
// come before the first window is on the screen.
void setPointerOnceDrawn(QWidget *window, Pointer pointer);
Pointer pointerOf(const QWidget *window);

} // namespace k04d
