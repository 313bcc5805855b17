/*
 * Gives the paint recorder its fixed outer frame and its logging, and reads a host window's title.
 */
#include "test_windows.h"

#include "platform/qt/hwnd_cast.h"

TPaintRecorder::TPaintRecorder() : TFrameWindow(nullptr, "paint recorder") {
  Attr.x = 20;
  Attr.y = 30;
  Attr.w = 200;
  Attr.h = 150;
}

void TPaintRecorder::Paint(win::TDC& dc, bool erase, win::TRect& rect) {
  // Recorded before the callback, so onPaint already sees its own call counted in paints.
  paints.push_back({rect, erase});
  if (onPaint) onPaint(dc);
}

QString ToWidgetTitle(const win::TWindow& window) {
  return ToWidget(window.GetHandle())->windowTitle();
}
