/*
 * Finds the X connection behind Qt, reads and replaces 32-bit window properties over it, and sends
 * requests to the window manager. Names become atoms through X11Atom, which waits for the server's
 * answer at each call. Maximised state is read from a property, but a change to it goes as a
 * client message through AskWindowManager, and nothing here waits to see whether it was granted.
 */
#include "common/ui/x11_properties.h"

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

namespace tvr {

namespace {

// An xcb reply is allocated with malloc and belongs to the caller, so free must release it, on the
// early returns too.
template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

}  // namespace

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t X11Atom(xcb_connection_t* connection, std::string_view name) {
  // The 1 asks only for an atom that exists, so a lookup never creates one. The length is passed,
  // so name needs no closing zero.
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.data());
  const Owned<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply ? reply->atom : XCB_ATOM_NONE;
}

std::vector<uint32_t> X11Values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
                                xcb_atom_t type) {
  // The limit of 4096 counts 32-bit units: at most 16384 bytes are read, and a longer value is cut
  // there.
  const xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, property, type, 0, 4096);
  const Owned<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, cookie, nullptr), &std::free);
  // A missing property comes back as a reply with format 0, so it ends here as an empty list.
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes: three atoms give 12, and 12 / 4 is 3 values. They are copied because
  // the reply is freed on return.
  return std::vector<uint32_t>(values, values + xcb_get_property_value_length(reply.get()) / 4);
}

void SetX11Values(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
                  const std::vector<uint32_t>& values) {
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 32,
                      static_cast<uint32_t>(values.size()), values.data());
  // xcb queues requests, so without the flush the change could wait in the buffer.
  xcb_flush(connection);
}

namespace {

// Sends the window manager the client message `type` about `window`, as a
// window that is mapped asks it for a change (EWMH).
void AskWindowManager(xcb_connection_t* connection, xcb_window_t window, std::string_view type,
                      const std::array<uint32_t, 5>& data) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  const xcb_atom_t atom = X11Atom(connection, type);
  if (screen == nullptr || atom == XCB_ATOM_NONE) return;
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = atom;
  std::copy(data.begin(), data.end(), message.data.data32);
  // Sent to the root window with these two masks, the event reaches the window manager, which
  // selects them there.
  xcb_send_event(connection, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

}  // namespace

void AskToActivate(xcb_connection_t* connection, xcb_window_t window) {
  // Asked for by the person, as from a pager.
  AskWindowManager(connection, window, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0, 0, 0});
}

bool X11Maximized(xcb_connection_t* connection, xcb_window_t window) {
  const xcb_atom_t horizontal = X11Atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ");
  const xcb_atom_t vertical = X11Atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT");
  int found = 0;
  for (const uint32_t state : X11Values(connection, window, X11Atom(connection, "_NET_WM_STATE"), XCB_ATOM_ATOM))
    found += state == horizontal || state == vertical ? 1 : 0;
  // A window maximised in one direction only gives 1 and does not count.
  return found == 2;
}

void AskToMaximize(xcb_connection_t* connection, xcb_window_t window) {
  // Add both, asked for by a normal application.
  AskWindowManager(connection, window, "_NET_WM_STATE",
                   {1, X11Atom(connection, "_NET_WM_STATE_MAXIMIZED_VERT"),
                    X11Atom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ"), 1, 0});
}

void AskToMove(xcb_connection_t* connection, xcb_window_t window, int rootX, int rootY) {
  if (connection == nullptr) return;
  // The pointer is the window manager's from here on: the press's own grab
  // let go.
  xcb_ungrab_pointer(connection, XCB_CURRENT_TIME);
  // A negative root coordinate, as -5, wraps to 4294967291 in the unsigned field and keeps its 32
  // bits.
  constexpr uint32_t kMove = 8, kLeftButton = 1, kApplication = 1;
  AskWindowManager(connection, window, "_NET_WM_MOVERESIZE",
                   {static_cast<uint32_t>(rootX), static_cast<uint32_t>(rootY), kMove, kLeftButton, kApplication});
}

}  // namespace tvr
