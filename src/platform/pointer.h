#pragma once

class QWidget;

namespace k04d {

// The mouse pointer shapes a window can ask for.
enum class Pointer { Default, Arrow, Hourglass };

void setPointer(QWidget *window, Pointer pointer);
Pointer pointerOf(const QWidget *window);

} // namespace k04d
