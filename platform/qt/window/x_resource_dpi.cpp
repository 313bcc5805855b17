/*
 * Opens a short-lived xcb connection, finds the root window of the display's default screen and
 * reads its RESOURCE_MANAGER property as text for XftDpiIn. A step that fails ends the read with
 * no value, and the smart pointers release the connection and the reply on each way out.
 */
#include "x_resource_dpi.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string_view>

#include "platform/host/device_scale.h"

namespace win {
namespace {

// The database is a few kilobytes; 64 KiB of it is more than any desktop writes.
constexpr std::uint32_t kResourceWords = 16384;

struct TConnectionClose {
  void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

}  // namespace

std::optional<std::string> ReadXftDpi() {
  if (!std::getenv("DISPLAY")) return std::nullopt;
  int screenNumber = 0;
  const std::unique_ptr<xcb_connection_t, TConnectionClose> connection(
      xcb_connect(nullptr, &screenNumber));
  // xcb_connect never returns null: a failed connection is an object in an error state, which
  // still has to be disconnected.
  if (xcb_connection_has_error(connection.get())) return std::nullopt;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection.get()));
  // A DISPLAY of ":0.1" gives screenNumber 1 and one step to the second root.
  for (int i = 0; i < screenNumber && screens.rem > 0; ++i) xcb_screen_next(&screens);
  if (screens.rem == 0) return std::nullopt;
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection.get(), 0, screens.data->root, XCB_ATOM_RESOURCE_MANAGER,
                       XCB_ATOM_STRING, 0, kResourceWords);
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
      xcb_get_property_reply(connection.get(), cookie, nullptr), &std::free);
  if (!reply) return std::nullopt;
  // The view points into the reply, so the reply must outlive the XftDpiIn call.
  const std::string_view resources(
      static_cast<const char*>(xcb_get_property_value(reply.get())),
      static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
  return XftDpiIn(resources);
}

}  // namespace win
