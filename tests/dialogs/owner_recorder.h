// A stand-in for the main window: it records the messages the distribution
// window posts and sends to it.
#pragma once

#include <string>
#include <vector>

#include "platform/frame_window.h"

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

// Text in the program's encoding from a UTF-8 literal.
std::string Cp932(const char* utf8);
// Creates and shows the window and lets what it posts be delivered.
void CreateAndShow(win::TWindow& window);
// Lets the event loop deliver what is posted so far, without waiting.
void DeliverPosted();
