/*
 * Learns the window manager's frame size for a window before it is shown. On X11 it checks that
 * the manager lists _NET_REQUEST_FRAME_EXTENTS, sends that request for the unmapped window, and
 * polls _NET_FRAME_EXTENTS for up to 250 ms. frameMarginsOf() prefers the frame of a visible
 * window, this one or another unmaximized top-level, and falls back to that request.
 * setFrameMarginsSource() can replace the request.
 */
#include "platform/frameextents.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace k04d {

namespace {

// The atoms of the names, asked for together: one round trip to the server for all.
template <std::size_t N> std::array<xcb_atom_t, N> atoms(xcb_connection_t *connection, const char *const (&names)[N])
{
    std::array<xcb_intern_atom_cookie_t, N> cookies{};
    for (std::size_t i = 0; i < N; ++i)
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(names[i])), names[i]);
    std::array<xcb_atom_t, N> result{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookies[i], nullptr), &std::free);
        // A failed reply leaves XCB_ATOM_NONE for that name.
        result[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }
    return result;
}

// The 32-bit values of a window property, empty when it is not set.
QList<std::uint32_t> cardinals(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t property,
                               xcb_atom_t type, std::uint32_t count)
{
    const auto cookie = xcb_get_property(connection, 0, window, property, type, 0, count);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    QList<std::uint32_t> values;
    if (!reply || reply->format != 32)
        return values;
    const auto *data = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, so it is divided by four for the count of 32-bit items, the
    // format having been checked as 32 above.
    const int length = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < length; ++i)
        values.append(data[i]);
    return values;
}

QMargins askX11WindowManager(QWidget *widget)
{
    // Any other platform, or no application object, gives no connection and empty margins.
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return {};
    xcb_connection_t *connection = x11->connection();
    // Only the first screen's root window is used.
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return {};
    const auto [supported, request, extents] =
        atoms(connection, {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"});
    // Without a window manager that answers, waiting would only delay the start.
    if (!cardinals(connection, screen->root, supported, XCB_ATOM_ATOM, 1024).contains(request))
        return {};

    const auto window = static_cast<xcb_window_t>(widget->winId()); // created, not mapped
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    // Sent to the root window with the substructure masks, where the window manager takes client
    // requests.
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 250) {
        const QList<std::uint32_t> values = cardinals(connection, window, extents, XCB_ATOM_CARDINAL, 4);
        if (values.size() == 4) // left, right, top, bottom
            return QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]), static_cast<int>(values[1]),
                            static_cast<int>(values[3]));
        // Each look is a round trip; a window manager answers within a millisecond or two,
        // and the first window waits for the answer.
        QThread::usleep(250);
    }
    // No answer within 250 ms gives empty margins.
    return {};
}

FrameMarginsSource &source()
{
    static FrameMarginsSource current = askX11WindowManager;
    return current;
}

} // namespace

QMargins expectedFrameMargins(QWidget *window)
{
    return source()(window);
}

QMargins frameMarginsOf(QWidget *window)
{
    if (window->isVisible() && window->windowHandle())
        return window->windowHandle()->frameMargins();
    // A window not yet shown borrows the frame of another visible top-level window; maximized ones
    // are passed over.
    for (const QWidget *other : QApplication::topLevelWidgets())
        if (other != window && other->isVisible() && !other->isMaximized() && other->windowHandle())
            return other->windowHandle()->frameMargins();
    return expectedFrameMargins(window);
}

void setFrameMarginsSource(FrameMarginsSource newSource)
{
    // An empty function restores the X11 request.
    source() = newSource ? std::move(newSource) : FrameMarginsSource(askX11WindowManager);
}

} // namespace k04d
