/*
 * Reads window-manager hints straight from the X server over the XCB connection that Qt already
 * holds. Connection finds that connection, Atom interns a property name, and Property32 fetches a
 * 32-bit property's values. FrameExtents joins the three to read the frame the window manager
 * announces for a window. IsFrameExtentsChange filters native events so a caller can read the
 * frame again when it changes. With no X11 connection, each path gives nothing.
 */
#include "platform/x11_display.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <cstdlib>
#include <string>

namespace x11 {

namespace {
// Length of one xcb_get_property request in 32-bit units; a longer value is cut to this many
// items.
constexpr uint32_t kLongestProperty = 64;
constexpr char kFrameExtentsAtomName[] = "_NET_FRAME_EXTENTS";
// Order of the four cardinals in _NET_FRAME_EXTENTS; the count is also the exact length a usable
// property must have.
enum FrameExtent { kLeft, kRight, kTop, kBottom, kFrameExtentCount };
}  // namespace

xcb_connection_t* Connection() {
    // nativeInterface gives null when Qt runs on another platform, which is how callers learn
    // there is no X11 display.
    auto* native = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return native != nullptr ? native->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    // With only_if_exists 0 the server creates the atom if no atom has this name yet; the reply is
    // a heap block, hence the free below.
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::char_traits<char>::length(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    // A failed request gives no reply; XCB_ATOM_NONE tells callers to give up.
    if (reply == nullptr) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

std::vector<uint32_t> Property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                 xcb_atom_t type) {
    std::vector<uint32_t> values;
    const auto cookie = xcb_get_property(connection, 0, window, property, type, 0, kLongestProperty);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        // A value of another format or type is dropped rather than reinterpreted, so a mistyped
        // property reads as empty.
        if (reply->format == 32 && reply->type == type) {
            const auto* first = static_cast<const uint32_t*>(xcb_get_property_value(reply));
            // The value length comes in bytes, so dividing by four counts the items; 16 bytes of
            // frame extents give four values.
            values.assign(first, first + xcb_get_property_value_length(reply) / sizeof(uint32_t));
        }
        std::free(reply);
    }
    return values;
}

std::optional<QMargins> FrameExtents(const QWidget& window) {
    xcb_connection_t* connection = Connection();
    // A widget with no native window has not been framed, and returning here keeps winId() from
    // creating a native window just to ask.
    if (connection == nullptr || window.windowHandle() == nullptr) return std::nullopt;
    const xcb_atom_t extents = Atom(connection, kFrameExtentsAtomName);
    if (extents == XCB_ATOM_NONE) return std::nullopt;
    const std::vector<uint32_t> sides =
        Property32(connection, static_cast<xcb_window_t>(window.winId()), extents, XCB_ATOM_CARDINAL);
    // An unset or mistyped property gives an empty vector, which fails this check as "not known
    // yet".
    if (sides.size() != kFrameExtentCount) return std::nullopt;
    // QMargins takes left, top, right, bottom, so the property's left, right, top, bottom order is
    // rearranged; values 2, 2, 28, 4 give QMargins(2, 28, 2, 4).
    return QMargins(static_cast<int>(sides[kLeft]), static_cast<int>(sides[kTop]), static_cast<int>(sides[kRight]),
                    static_cast<int>(sides[kBottom]));
}

bool IsFrameExtentsChange(const QByteArray& eventType, const void* message, WId window) {
    if (eventType != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    constexpr uint8_t kSentByAnotherClient = 0x80;
    // Masking out the high bit lets a property notification that another client sent by SendEvent
    // count as well.
    if ((event->response_type & ~kSentByAnotherClient) != XCB_PROPERTY_NOTIFY) return false;
    const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
    if (change->window != window) return false;
    // Interned by the first call that reaches here and reused afterwards, so later events cost no
    // round trip to the server.
    static const xcb_atom_t extents = Atom(Connection(), kFrameExtentsAtomName);
    return change->atom == extents;
}

}  // namespace x11
