#pragma once

#include <xcb/xcb.h>

#include <QByteArray>
#include <QMargins>
#include <qwindowdefs.h>

#include <cstdint>
#include <optional>
#include <vector>

class QWidget;

// The few window-manager hints Qt does not reach on X11, read and written directly.
// Every call is a no-op (or gives nothing) where there is no X11 display: offscreen,
// Wayland.
namespace x11 {

// Null where there is no X11 display.
xcb_connection_t* Connection();
xcb_atom_t Atom(xcb_connection_t* connection, const char* name);
// A 32-bit property of a window (atoms, cardinals); empty when it is not set.
std::vector<uint32_t> Property32(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                 xcb_atom_t type);

// The frame the window manager has put round a top-level window, as it announces it;
// nothing before it has framed the window, or where no window manager announces it.
std::optional<QMargins> FrameExtents(const QWidget& window);

// Whether a native event is the window manager announcing a new frame for the window.
bool IsFrameExtentsChange(const QByteArray& eventType, const void* message, WId window);

}  // namespace x11
