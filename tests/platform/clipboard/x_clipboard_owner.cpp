// An X client that takes the CLIPBOARD, prints "ready" and then serves it
// the way a test needs, for the clipboard's end-to-end tests (it prints
// "transfer" as an INCR transfer starts):
//   silent          answers no request at all;
//   incr BYTES      sends BYTES of the test pattern as UTF8_STRING over INCR;
//   stalled-incr    starts such a transfer, sends one chunk and falls silent;
//   trickle-incr    starts one that sends a small chunk every fifth of a
//                   second, well within any silence allowed, for minutes.
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "owner_pattern.h"

namespace {

constexpr std::size_t kChunkBytes = 256 * 1024;
constexpr std::size_t kTrickleBytes = 1024;
// The pause comes before each trickled chunk, so 1024 chunks take about 205 seconds.
constexpr std::chrono::milliseconds kTricklePause{200};

enum class TPace { kSteady, kStall, kTrickle };

// XCB hands out replies and events from malloc, so they must go back through free and not delete.
struct TFree {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using TXcbPtr = std::unique_ptr<T, TFree>;

// Waits for the server's reply, creating the atom if it does not exist yet. A failed request gives
// XCB_ATOM_NONE.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  TXcbPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The one INCR transfer in progress. sent is the offset in the text of the next chunk, and active
// stays set until the empty end chunk has been written.
struct TTransfer {
  xcb_window_t requestor = 0;
  xcb_atom_t property = XCB_ATOM_NONE;
  std::size_t sent = 0;
  bool active = false;
};

class TOwner {
 public:
  TOwner(xcb_connection_t* c, std::size_t bytes, TPace pace)
      : c_(c), text_(OwnerPattern(bytes)), pace_(pace) {
    clipboard_ = Atom(c, "CLIPBOARD");
    targets_ = Atom(c, "TARGETS");
    utf8_ = Atom(c, "UTF8_STRING");
    incr_ = Atom(c, "INCR");
  }

  void Serve(const xcb_generic_event_t* event) {
    // The top bit only marks events that another client sent with SendEvent. Masking it off lets
    // both kinds match by type.
    switch (event->response_type & 0x7F) {
      case XCB_SELECTION_REQUEST:
        Answer(*reinterpret_cast<const xcb_selection_request_event_t*>(event));
        break;
      case XCB_PROPERTY_NOTIFY:
        NextChunk(*reinterpret_cast<const xcb_property_notify_event_t*>(event));
        break;
    }
  }

  xcb_atom_t Clipboard() const { return clipboard_; }

 private:
  // Each request ends in one notification. Its property is the one the answer was written to, or
  // XCB_ATOM_NONE for a refusal.
  void Answer(const xcb_selection_request_event_t& request) {
    xcb_atom_t property = request.property;
    if (request.target == targets_) {
      const xcb_atom_t offered[] = {targets_, utf8_};
      xcb_change_property(c_, XCB_PROP_MODE_REPLACE, request.requestor, property, XCB_ATOM_ATOM, 32,
                          2, offered);
    } else if (request.target == utf8_ && !transfer_.active) {
      const std::uint32_t size = static_cast<std::uint32_t>(text_.size());
      const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
      // Property changes on the requestor's window reach this client only once it selects them.
      // Without this the deletions that ask for chunks would go unseen and the transfer would
      // never move.
      xcb_change_window_attributes(c_, request.requestor, XCB_CW_EVENT_MASK, &events);
      // An INCR answer carries the size in bytes, not the data. The text itself waits until the
      // requestor deletes this property.
      xcb_change_property(c_, XCB_PROP_MODE_REPLACE, request.requestor, property, incr_, 32, 1,
                          &size);
      transfer_ = {request.requestor, property, 0, true};
      std::printf("transfer\n");
      std::fflush(stdout);
    } else {
      // Unknown targets are refused, and so is a second text request while a transfer is active.
      // After a stalled transfer, which never ends, further text requests are refused too.
      property = XCB_ATOM_NONE;
    }
    Notify(request, property);
  }

  void Notify(const xcb_selection_request_event_t& request, xcb_atom_t property) {
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = property;
    xcb_send_event(c_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
    // The flush also sends the property change that Answer queued just before, so the data is in
    // place when the notification arrives.
    xcb_flush(c_);
  }

  // The requestor deleted the property: the next chunk, or the empty end.
  void NextChunk(const xcb_property_notify_event_t& change) {
    // This client's own writes to the property raise events here too, with the state for a new
    // value. Only a deletion of the transfer's property in the requestor's window may advance it.
    if (!transfer_.active || change.window != transfer_.requestor ||
        change.atom != transfer_.property || change.state != XCB_PROPERTY_DELETE) {
      return;
    }
    // The first deletion finds sent at 0 and gets a chunk. Later ones are ignored, and active
    // stays set.
    if (pace_ == TPace::kStall && transfer_.sent > 0) return;
    // The sleep holds up the whole event loop, so other requests wait as well.
    if (pace_ == TPace::kTrickle) std::this_thread::sleep_for(kTricklePause);
    const std::size_t chunk = pace_ == TPace::kTrickle ? kTrickleBytes : kChunkBytes;
    // For 600000 bytes at the steady pace the lengths are 262144, 262144, 75712 and then 0. The
    // zero-length write is what tells the requestor that the text is complete, so it must be sent
    // even when the last chunk was full.
    const std::size_t length = std::min(chunk, text_.size() - transfer_.sent);
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, transfer_.requestor, transfer_.property, utf8_,
                        8, static_cast<std::uint32_t>(length), text_.data() + transfer_.sent);
    transfer_.sent += length;
    if (length == 0) transfer_.active = false;
    xcb_flush(c_);
  }

  xcb_connection_t* c_;
  std::string text_;
  TPace pace_;
  xcb_atom_t clipboard_, targets_, utf8_, incr_;
  TTransfer transfer_;
};

int Run(const std::string& mode, std::size_t bytes) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  // xcb_connect returns an object even when it fails, so the error has to be asked for.
  if (xcb_connection_has_error(c)) return 2;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  const xcb_window_t window = xcb_generate_id(c);
  // The window is never mapped. It exists because a selection needs a window as its owner.
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  const TPace pace = mode == "stalled-incr"   ? TPace::kStall
                     : mode == "trickle-incr" ? TPace::kTrickle
                                              : TPace::kSteady;
  TOwner owner(c, bytes, pace);
  xcb_set_selection_owner(c, window, owner.Clipboard(), XCB_CURRENT_TIME);
  // Taking a selection has no reply of its own, so the owner is read back. This also makes sure
  // that "ready" is printed only once the server has recorded the ownership.
  TXcbPtr<xcb_get_selection_owner_reply_t> check(
      xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, owner.Clipboard()), nullptr));
  if (!check || check->owner != window) return 3;
  std::printf("ready\n");
  std::fflush(stdout);
  // Silent mode still takes events off the queue and drops them. A null event means the connection
  // has ended, which ends the loop.
  while (TXcbPtr<xcb_generic_event_t> event{xcb_wait_for_event(c)}) {
    if (mode != "silent") owner.Serve(event.get());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (argc == 2 && (mode == "silent" || mode == "stalled-incr")) return Run(mode, 4 * kChunkBytes);
  if (argc == 2 && mode == "trickle-incr") return Run(mode, 1024 * kTrickleBytes);
  // A BYTES that is not a number reads as 0. The transfer then starts as usual, and its first
  // chunk is already the empty end.
  if (argc == 3 && mode == "incr") return Run(mode, std::strtoull(argv[2], nullptr, 10));
  std::fprintf(stderr,
               "usage: x_clipboard_owner silent | stalled-incr | trickle-incr | incr BYTES\n");
  return 64;
}
