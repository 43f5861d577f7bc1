#pragma once

namespace k04d {

// Sends the requests queued for the window system now rather than when the event
// loop next runs: a window just shown is mapped and framed by the window manager
// while the program finishes its own work. Does nothing off X11.
void sendQueuedRequests();

} // namespace k04d
