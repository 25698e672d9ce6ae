#include "WindowFrame.h"

#include <QGuiApplication>
#include <QWidget>

#include <cmath>
#include <optional>

#if defined(TORVANEL_WITH_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#endif

namespace torvanel {

namespace {

#if defined(TORVANEL_WITH_XCB) && QT_CONFIG(xcb)
template <typename Reply> using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

// _NET_FRAME_EXTENTS of the window: left, right, top and bottom border, set
// by the window manager once it has framed the window. Nothing where the
// program does not run on X11 or the window manager has announced nothing.
std::optional<QMargins> announcedFrame(const QWidget& window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Offscreen, Qt may speak X11 without a connection. Asking for the id of
    // a window not yet created would create it.
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window.testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    static constexpr char kName[] = "_NET_FRAME_EXTENTS";
    const XcbReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName), nullptr),
        &std::free);
    if (!atom || atom->atom == XCB_ATOM_NONE)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, id, atom->atom, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* extents = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]), static_cast<int>(extents[1]),
                    static_cast<int>(extents[3]));
}

xcb_atom_t atomNamed(xcb_connection_t* connection, std::string_view name)
{
    const XcbReply<xcb_intern_atom_reply_t> atom(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.data()), nullptr),
        &std::free);
    return atom ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// Whether the window manager says it takes `request` (_NET_SUPPORTED on the root).
bool managerSupports(xcb_connection_t* connection, xcb_window_t root, std::string_view request)
{
    const xcb_atom_t supported = atomNamed(connection, "_NET_SUPPORTED");
    const xcb_atom_t wanted = atomNamed(connection, request);
    if (supported == XCB_ATOM_NONE || wanted == XCB_ATOM_NONE)
        return false;
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096),
                               nullptr),
        &std::free);
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, wanted) != atoms + count;
}

// Asks the window manager to announce the frame it will put round the window
// (_NET_REQUEST_FRAME_EXTENTS, which it answers before the window is shown)
// and waits a little for the answer.
std::optional<QMargins> requestedFrame(QWidget& window)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    if (!managerSupports(connection, root, "_NET_REQUEST_FRAME_EXTENTS"))
        return std::nullopt;
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = id;
    request.type = atomNamed(connection, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&request));
    xcb_flush(connection);
    // A window manager that takes the request answers within a round trip
    // or two of its own; one that is busy must not hold the start for long.
    constexpr int kTries = 50;
    constexpr auto kPause = std::chrono::milliseconds(2);
    for (int i = 0; i < kTries; ++i) {
        if (const auto frame = announcedFrame(window))
            return frame;
        std::this_thread::sleep_for(kPause);
    }
    return std::nullopt;
}
#endif

}  // namespace

QMargins logicalFrameMargins(const QMargins& device, qreal ratio)
{
    if (ratio <= 0)
        return device;
    const auto logical = [ratio](int pixels) { return static_cast<int>(std::lround(pixels / ratio)); };
    // The sums rounded, not each side: the outer size is what centring
    // divides, and a thin border's half pixel must not count twice.
    const int left = logical(device.left());
    const int top = logical(device.top());
    return {left, top, logical(device.left() + device.right()) - left, logical(device.top() + device.bottom()) - top};
}

QMargins windowFrameMargins(const QWidget& window)
{
#if defined(TORVANEL_WITH_XCB) && QT_CONFIG(xcb)
    // The window manager counts the screen's pixels, the program's sizes
    // and places Qt's scaled ones.
    if (const auto frame = announcedFrame(window))
        return logicalFrameMargins(*frame, window.devicePixelRatioF());
#endif
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

std::optional<QMargins> frameMarginsBeforeShowing(QWidget& window)
{
#if defined(TORVANEL_WITH_XCB) && QT_CONFIG(xcb)
    if (const auto frame = requestedFrame(window))
        return logicalFrameMargins(*frame, window.devicePixelRatioF());
#else
    Q_UNUSED(window);
#endif
    return std::nullopt;
}

QRect outerGeometry(const QWidget& window)
{
#if defined(TORVANEL_WITH_XCB) && QT_CONFIG(xcb)
    // Where the X server has the window: Qt's own record can keep the place
    // it asked for where the window manager put the window elsewhere and
    // told it in a way Qt does not follow (XWayland's).
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection && window.isWindow() && window.testAttribute(Qt::WA_WState_Created)) {
        const auto id = static_cast<xcb_window_t>(window.winId());
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const XcbReply<xcb_translate_coordinates_reply_t> at(
            xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, id, root, 0, 0), nullptr),
            &std::free);
        if (at) {
            const qreal ratio = window.devicePixelRatioF() > 0 ? window.devicePixelRatioF() : 1;
            const QPoint client(static_cast<int>(std::lround(at->dst_x / ratio)),
                                static_cast<int>(std::lround(at->dst_y / ratio)));
            const QMargins frame = windowFrameMargins(window);
            return QRect(client, window.size()).marginsAdded(frame);
        }
    }
#endif
    return window.frameGeometry();
}

}  // namespace torvanel
