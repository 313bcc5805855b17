// Small windows the tests drive: they record what reaches them.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "platform/dc.h"
#include "platform/frame_window.h"

// Text in the program's encoding from a UTF-8 literal.
std::string Cp932(const char* utf8);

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

// Creates and shows the window and lets its first paint run.
void CreateAndShow(win::TWindow& window);
// Lets the event loop deliver what is posted so far (posted messages and the
// queued paint), without waiting for time to pass.
void DeliverPosted();
// The title the host window shows.
QString ToWidgetTitle(const win::TWindow& window);
