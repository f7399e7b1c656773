#pragma once
// Reading and writing the window-manager properties of X11 windows, for the
// few things Qt does not say to the window manager itself (a window kept in
// place or out of the task bar, a window activated, another program's window
// brought forward).
// Every function does nothing, or finds nothing, where the program does not
// run on X11 (offscreen, Wayland).

#include <xcb/xcb.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace tvr {

// The program's connection to the X server; null off X11.
xcb_connection_t* X11Connection();

// The atom of `name`; XCB_ATOM_NONE when the server has none of that name.
xcb_atom_t X11Atom(xcb_connection_t* connection, std::string_view name);

// The 32-bit values of `window`'s `property` of `type` (atoms, windows,
// cardinals, Motif hints); none when it has none.
std::vector<uint32_t> X11Values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                xcb_atom_t type);

// Replaces `window`'s `property` of `type` with `values` and sends it.
void SetX11Values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                  const std::vector<uint32_t>& values);

// Asks the window manager to activate `window` (give it the focus, and raise
// it) as a pager or a task bar asks for the person (_NET_ACTIVE_WINDOW). A
// window manager grants that request to every window it manages, also one
// it would not give the focus to by itself (openbox: a window kept out of
// the task bar).
void AskToActivate(xcb_connection_t* connection, xcb_window_t window);

// Whether the window manager has `window` maximised (_NET_WM_STATE), and
// asking it to maximise the window, as a mapped window must ask (a change of
// the property itself is read only before the window is mapped).
bool X11Maximized(xcb_connection_t* connection, xcb_window_t window);
void AskToMaximize(xcb_connection_t* connection, xcb_window_t window);

// Asks the window manager to move `window` with the pointer, as a drag of
// its title bar that began with the left button pressed at `rootX`,`rootY`
// (_NET_WM_MOVERESIZE): the window moves by the pointer's moves from that
// place, also those made before the window manager took the drag.
void AskToMove(xcb_connection_t* connection, xcb_window_t window, int rootX, int rootY);

}  // namespace tvr
