#include "xcb_confinement.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstdlib>

#include "platform/qt/window_host.h"

namespace win {

std::unique_ptr<TXcbConfinement> TXcbConfinement::ForApplication() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return nullptr;
  return std::make_unique<TXcbConfinement>(x11->connection());
}

bool TXcbConfinement::Confine(QWidget* window, const QRect& pixels) {
  Release();
  QWindow* handle = window ? window->windowHandle() : nullptr;
  if (!handle || !handle->isExposed()) return false;
  const auto parent = static_cast<xcb_window_t>(handle->winId());
  window_ = window;
  // The server works in device pixels: the box covers every device pixel of
  // the logical ones.
  const int scale = DeviceScale();
  CreateBox(parent, QRect(handle->mapFromGlobal(pixels.topLeft()) * scale, pixels.size() * scale));
  grabbed_ = Grab(parent);
  if (!grabbed_) {
    // A press under way holds Qt's own implicit grab (XInput 2), which a core
    // grab cannot replace; ending it through Qt lets ours take its place.
    handle->setMouseGrabEnabled(false);
    grabbed_ = Grab(parent);
  }
  if (!grabbed_) DestroyBox();
  return grabbed_;
}

// Waits for the server, so that the pointer is free when this returns, also
// for other programs.
void TXcbConfinement::Release() {
  if (!grabbed_ && box_ == 0) return;
  if (grabbed_) xcb_ungrab_pointer(connection_, XCB_CURRENT_TIME);
  grabbed_ = false;
  DestroyBox();
  std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

void TXcbConfinement::CreateBox(std::uint32_t parent, const QRect& area) {
  box_ = xcb_generate_id(connection_);
  xcb_create_window(connection_, 0, box_, parent, static_cast<int16_t>(area.x()),
                    static_cast<int16_t>(area.y()), static_cast<uint16_t>(area.width()),
                    static_cast<uint16_t>(area.height()), 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, 0, nullptr);
  xcb_map_window(connection_, box_);
}

// Owner events: the program's windows keep receiving the pointer's events as
// without the grab.
bool TXcbConfinement::Grab(std::uint32_t window) {
  constexpr uint16_t kEvents =
      XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE | XCB_EVENT_MASK_POINTER_MOTION;
  const xcb_grab_pointer_cookie_t cookie =
      xcb_grab_pointer(connection_, 1, window, kEvents, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC,
                       box_, XCB_NONE, XCB_CURRENT_TIME);
  xcb_grab_pointer_reply_t* reply = xcb_grab_pointer_reply(connection_, cookie, nullptr);
  const bool grabbed = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
  std::free(reply);
  return grabbed;
}

// The box dies with its parent; a box whose window is gone is not ours to destroy.
void TXcbConfinement::DestroyBox() {
  if (box_ != 0 && window_) xcb_destroy_window(connection_, box_);
  box_ = 0;
  window_ = nullptr;
}

}  // namespace win
