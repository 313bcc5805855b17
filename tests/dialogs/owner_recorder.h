// A stand-in for the main window: it records the messages the distribution
// window posts and sends to it.
#pragma once

#include "qt_test_steps.h"

#include <string>
#include <vector>

#include "platform/api/frame_window.h"

class TOwnerRecorder : public win::TFrameWindow {
 public:
  struct TReceived {
    unsigned message;
    win::WPARAM wParam;
    win::LPARAM lParam;
    friend bool operator==(const TReceived&, const TReceived&) = default;
  };

  TOwnerRecorder();
  std::vector<TReceived> received;

  static const win::TResponseTable responseTable;

 protected:
  const win::TResponseTable& GetResponseTable() const override { return responseTable; }

 private:
  win::LRESULT Record(win::WPARAM wParam, win::LPARAM lParam, unsigned message);
  win::LRESULT EvMoved(win::WPARAM wParam, win::LPARAM lParam);
  win::LRESULT EvClosing(win::WPARAM wParam, win::LPARAM lParam);
  win::LRESULT EvCommand(win::WPARAM wParam, win::LPARAM lParam);
};
