#pragma once
#include <QMargins>
#include <functional>

class QWidget;

namespace k04d {

// The frame the window manager will put around a window that is not mapped
// yet, asked for before it is shown (_NET_REQUEST_FRAME_EXTENTS on X11), so
// that the first window can be centred with its frame. Empty when the window
// system cannot tell.
QMargins expectedFrameMargins(QWidget *window);

// The frame a window has or, before it is shown, the frame it will get: the
// frame of a window already on the screen, or else what the window manager
// says (expectedFrameMargins).
QMargins frameMarginsOf(QWidget *window);

// Tests may stand in for the window manager.
using FrameMarginsSource = std::function<QMargins(QWidget *)>;
void setFrameMarginsSource(FrameMarginsSource source);

} // namespace k04d
