/*
 * Probes the X display that DISPLAY names, using a connection that is closed again at once.
 */
#include "platform/api/desktop_display.h"

#include <xcb/xcb.h>

namespace win {

bool DesktopDisplayAnswers() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool answers = xcb_connection_has_error(connection) == 0;
  // XCB returns a connection object even when connecting failed, and that one must be released as
  // well.
  xcb_disconnect(connection);
  return answers;
}

}  // namespace win
