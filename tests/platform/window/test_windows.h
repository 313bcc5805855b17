// Small windows the tests drive: they record what reaches them.
#pragma once

#include "qt_test_steps.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "platform/api/dc.h"
#include "platform/api/frame_window.h"

// A frame window that remembers its paints.
class TPaintRecorder : public win::TFrameWindow {
 public:
  struct TPaintCall {
    win::TRect rect;
    bool erase;
  };

  TPaintRecorder();
  std::vector<TPaintCall> paints;
  // Runs during each Paint, with the device context.
  std::function<void(win::TDC&)> onPaint;

 protected:
  void Paint(win::TDC& dc, bool erase, win::TRect& rect) override;
};

// The title the host window shows.
QString ToWidgetTitle(const win::TWindow& window);
