/*
 * Pushes the X11 connection's queued requests out at once when the application runs on X11.
 */
#include "platform/windowsystem.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

namespace k04d {

void sendQueuedRequests()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11 && x11->connection())
        xcb_flush(x11->connection());
}

} // namespace k04d
