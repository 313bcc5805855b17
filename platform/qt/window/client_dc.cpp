/*
 * Draws on a window's surface and shows each changed rectangle at once. Drawn looks the widget up
 * again from the handle, so it does nothing when the window is no longer live.
 */
#include "platform/api/dc.h"
#include "platform/api/window.h"
#include "platform/qt/dc_device.h"
#include "window_paint_dc.h"

namespace win {

TClientDC::TClientDC(HWND window)
    : TDC(MakeSurfaceDevice(TWindowWidget::Live(window))), window_(window) {}

TClientDC::TClientDC(const TWindow& window) : TClientDC(window.GetHandle()) {}

TClientDC::~TClientDC() = default;

void TClientDC::Drawn(const TRect& deviceRect) {
  if (TWindowWidget* widget = TWindowWidget::Live(window_)) {
    widget->ShowSurface(
        QRect(deviceRect.left, deviceRect.top, deviceRect.Width(), deviceRect.Height()));
  }
}

}  // namespace win
