#include "WindowFrame.h"

#include <QGuiApplication>
#include <QWidget>

#include <cmath>

#if defined(TORVANEL_WITH_XCB) && QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>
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

}  // namespace torvanel
