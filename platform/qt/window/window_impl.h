// The Qt side of a TWindow, and the layer's access to its protected virtuals.
#pragma once

#include <QPointer>

#include "platform/api/window.h"
#include "window_widget.h"

namespace win {

struct TWindowImpl {
  QPointer<TWindowWidget> widget;

  static void CallSetupWindow(TWindow& window) { window.SetupWindow(); }
  static void CallCleanupWindow(TWindow& window) { window.CleanupWindow(); }
  static void CallPaint(TWindow& window, TDC& dc, bool erase, TRect& rect) {
    window.Paint(dc, erase, rect);
  }
};

// The outer size minus the client size, menu bar strip included.
QSize NonClientSize(const TWindow& window);

}  // namespace win
