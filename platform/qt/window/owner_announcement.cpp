/*
 * Rewrites the transient-for property over Qt's own X11 connection.
 */
#include "owner_announcement.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>

namespace win {

void AnnounceOwner(QWidget& owned, QWidget& owner) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  // winId() would create a native window for a widget without one, so such an owned widget is
  // skipped.
  if (!x11 || !x11->connection() || !owned.testAttribute(Qt::WA_WState_Created)) return;
  const auto ownerWindow = static_cast<xcb_window_t>(owner.winId());
  xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE,
                      static_cast<xcb_window_t>(owned.winId()), XCB_ATOM_WM_TRANSIENT_FOR,
                      XCB_ATOM_WINDOW, 32, 1, &ownerWindow);
  // xcb buffers requests; the flush sends this one now.
  xcb_flush(x11->connection());
}

}  // namespace win
