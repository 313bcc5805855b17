// Conversions of an X selection into bytes, on a connection of the reader's
// own, INCR included. The owner is never waited on for longer than the
// silence allowed: every answer of the owner (the notification, each INCR
// chunk) starts that clock again, so a large transfer goes through while an
// owner that stops answering ends it as silent. All conversions of one
// transfer end by its whole limit, so an owner that trickles a byte now and
// then cannot hold the reader either.
#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <string>

#include "platform/qt/xcb_calls.h"

namespace win {

struct TSelectionLimits {
  std::chrono::milliseconds silence;
  std::chrono::milliseconds whole;
};

struct TSelectionData {
  enum class TOutcome {
    kData,     // `type` and `bytes` hold the owner's answer
    kRefused,  // the owner answered that it cannot convert to the target
    kSilent,   // the owner did not answer within the silence allowed
    kTooLong,  // the owner was still answering at the whole limit
    kBroken,   // the connection to the display failed
  };
  TOutcome outcome = TOutcome::kBroken;
  xcb_atom_t type = XCB_ATOM_NONE;
  std::string bytes;
};

class TSelectionTransfer {
 public:
  // `connection` must outlive the transfer; it makes a window of its own
  // there to receive the owner's answers.
  TSelectionTransfer(xcb_connection_t* connection, TSelectionLimits limits);
  ~TSelectionTransfer();
  TSelectionTransfer(const TSelectionTransfer&) = delete;
  TSelectionTransfer& operator=(const TSelectionTransfer&) = delete;

  TSelectionData Convert(xcb_atom_t selection, xcb_atom_t target);

 private:
  using TClock = std::chrono::steady_clock;

  TClock::time_point Deadline() const;
  TSelectionData::TOutcome Unfinished() const;
  xcb_generic_event_t* NextEvent(TClock::time_point deadline);
  bool AwaitNotify(xcb_atom_t selection, bool& refused);
  bool TakeProperty(TSelectionData& data, bool& empty);
  TSelectionData ReadIncrementally();

  xcb_connection_t* connection_;
  std::chrono::milliseconds silence_;
  TClock::time_point end_;
  xcb_window_t window_ = 0;
  xcb_atom_t property_ = XCB_ATOM_NONE;
  xcb_atom_t incr_ = XCB_ATOM_NONE;
};

}  // namespace win
