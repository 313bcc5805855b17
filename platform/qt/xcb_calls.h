// The few xcb round trips the layer's X11 parts share, in plain xcb so that
// the clipboard keeper, which has no Qt, can use them too.
#pragma once

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace win {

// An xcb reply or event, freed as xcb asks.
struct TXcbFree {
  void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using TXcbReply = std::unique_ptr<T, TXcbFree>;

// The atom of `name`, made if needed; XCB_ATOM_NONE when the display fails.
inline xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  TXcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(connection, cookie, nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The window that owns `selection` as the display knows it, asked of the
// display and never of the owner; XCB_WINDOW_NONE for none.
inline xcb_window_t SelectionOwner(xcb_connection_t* connection, xcb_atom_t selection) {
  TXcbReply<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(
      connection, xcb_get_selection_owner(connection, selection), nullptr));
  return reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
}

}  // namespace win
