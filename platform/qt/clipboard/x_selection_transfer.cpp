/*
 * Asks a selection's owner to store its data as a property on a hidden window, then reads that
 * property and deletes it. Convert sends the request, AwaitNotify waits for the owner's answer,
 * and TakeProperty fetches the bytes; if their type is INCR, ReadIncrementally gathers the chunks
 * that follow. All waiting goes through NextEvent, which discards nothing itself, while its
 * callers drop the events they do not look for. One window and one property serve every
 * conversion, so conversions must run one after another.
 */
#include "x_selection_transfer.h"

#include <poll.h>

#include <algorithm>
#include <memory>

namespace win {
namespace {

// The whole property in one reply, in 32-bit units as the request counts.
constexpr std::uint32_t kWholeProperty = 0x1FFFFFFF;

TSelectionData Ended(TSelectionData::TOutcome outcome) {
  TSelectionData data;
  data.outcome = outcome;
  return data;
}

}  // namespace

// The whole limit starts here and not in Convert, so successive conversions share what is left of
// it. Without a screen window_ stays 0, and Convert then reports kBroken.
TSelectionTransfer::TSelectionTransfer(xcb_connection_t* connection, TSelectionLimits limits)
    : connection_(connection), silence_(limits.silence), end_(TClock::now() + limits.whole) {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
  if (!screen) return;
  window_ = xcb_generate_id(connection_);
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  // The window is never mapped; it only holds the property. The event mask is needed for INCR,
  // whose chunks are announced by property changes alone.
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  property_ = InternAtom(connection_, "DAZEZED_SELECTION");
  incr_ = InternAtom(connection_, "INCR");
}

TSelectionTransfer::~TSelectionTransfer() {
  if (window_ == 0 || xcb_connection_has_error(connection_)) return;
  xcb_destroy_window(connection_, window_);
  xcb_flush(connection_);
}

TSelectionData TSelectionTransfer::Convert(xcb_atom_t selection, xcb_atom_t target) {
  using TOutcome = TSelectionData::TOutcome;
  if (window_ == 0 || property_ == XCB_ATOM_NONE || incr_ == XCB_ATOM_NONE) return {};
  xcb_convert_selection(connection_, window_, selection, target, property_, XCB_CURRENT_TIME);
  xcb_flush(connection_);
  bool refused = false;
  if (!AwaitNotify(selection, refused)) return Ended(Unfinished());
  if (refused) return Ended(TOutcome::kRefused);
  TSelectionData data = Ended(TOutcome::kData);
  bool empty = false;
  if (!TakeProperty(data, empty)) return {};
  // Deleting the INCR property, as TakeProperty did, asks for the first chunk.
  if (data.type == incr_) return ReadIncrementally();
  return data;
}

TSelectionTransfer::TClock::time_point TSelectionTransfer::Deadline() const {
  // With a silence of 1000 ms and a whole limit of 30000 ms, a wait begun at 29500 ms ends at
  // 30000 ms, not at 30500.
  return std::min(TClock::now() + silence_, end_);
}

// Why a conversion ended without its answer.
TSelectionData::TOutcome TSelectionTransfer::Unfinished() const {
  using TOutcome = TSelectionData::TOutcome;
  if (xcb_connection_has_error(connection_)) return TOutcome::kBroken;
  return TClock::now() >= end_ ? TOutcome::kTooLong : TOutcome::kSilent;
}

// The next event, or null once the deadline has passed or the display failed.
xcb_generic_event_t* TSelectionTransfer::NextEvent(TClock::time_point deadline) {
  for (;;) {
    // Polled before the deadline is looked at, so an event that has already arrived is still
    // delivered. It must also come before poll(), which cannot see events xcb has already read
    // into its queue.
    if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) return event;
    if (xcb_connection_has_error(connection_)) return nullptr;
    // Rounded up, so that 0.4 ms left waits 1 ms instead of spinning with a zero timeout.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - TClock::now()).count();
    if (left <= 0) return nullptr;
    pollfd socket{xcb_get_file_descriptor(connection_), POLLIN, 0};
    poll(&socket, 1, static_cast<int>(left));
  }
}

bool TSelectionTransfer::AwaitNotify(xcb_atom_t selection, bool& refused) {
  // Taken once before the loop, so unrelated events do not prolong the wait.
  const TClock::time_point deadline = Deadline();
  while (TXcbReply<xcb_generic_event_t> event{NextEvent(deadline)}) {
    // The top bit marks events sent by another client, as the owner's answer is: 0x9F & 0x7F gives
    // 31, XCB_SELECTION_NOTIFY. Property events skipped here include the one for the INCR property
    // itself, which the owner stores before notifying.
    if ((event->response_type & 0x7F) != XCB_SELECTION_NOTIFY) continue;
    const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event.get());
    if (notify->requestor != window_ || notify->selection != selection) continue;
    refused = notify->property == XCB_ATOM_NONE;
    return true;
  }
  return false;
}

// Appends the property's bytes to `data` and deletes it; false when the
// display failed.
bool TSelectionTransfer::TakeProperty(TSelectionData& data, bool& empty) {
  // The 1 makes the server delete the property in the same request, once it has been read to its
  // end.
  const xcb_get_property_cookie_t cookie = xcb_get_property(
      connection_, 1, window_, property_, XCB_GET_PROPERTY_TYPE_ANY, 0, kWholeProperty);
  TXcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection_, cookie, nullptr));
  if (!reply) return false;
  const int length = xcb_get_property_value_length(reply.get());
  data.type = reply->type;
  data.bytes.append(static_cast<const char*>(xcb_get_property_value(reply.get())),
                    static_cast<std::size_t>(length));
  // Judged by this reply alone, since `data` may already hold earlier chunks.
  empty = length == 0;
  xcb_flush(connection_);
  return true;
}

// The chunks come as new values of the property, each deleted to ask for the
// next one; an empty one ends the transfer.
TSelectionData TSelectionTransfer::ReadIncrementally() {
  using TOutcome = TSelectionData::TOutcome;
  // Starts afresh because the INCR property's own value is a size estimate, not part of the text.
  TSelectionData data = Ended(TOutcome::kData);
  xcb_atom_t type = XCB_ATOM_NONE;
  TClock::time_point deadline = Deadline();
  while (TXcbReply<xcb_generic_event_t> event{NextEvent(deadline)}) {
    if ((event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY) continue;
    const auto* change = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
    // Each deletion raises an event too. Reading on that one would find no property and take the
    // zero length for the end of the transfer.
    if (change->window != window_ || change->atom != property_ ||
        change->state != XCB_PROPERTY_NEW_VALUE) {
      continue;
    }
    bool empty = false;
    if (!TakeProperty(data, empty)) return {};
    if (empty) {
      // The closing empty chunk has overwritten data.type, so the type of the last chunk with
      // content is put back.
      data.type = type;
      return data;
    }
    type = data.type;
    deadline = Deadline();
  }
  // Chunks gathered so far are dropped; a partial text is never returned.
  return Ended(Unfinished());
}

}  // namespace win
