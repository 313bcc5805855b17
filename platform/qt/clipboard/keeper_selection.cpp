/*
 * Answers other X clients from strings made once in the constructor: the text and, if it has a
 * TAB, its two tables. Take must succeed before Serve, whose loop hands each event to Dispatch. A
 * request goes through Answer and Supply to PutBytes, which writes the property whole or, beyond
 * largestProperty_, only opens a transfer. Continue then sends one piece per deletion by the
 * requestor, so other requests are served between pieces. Transfers point into those strings,
 * which must stay unchanged meanwhile.
 */
#include "keeper_selection.h"

#include <algorithm>
#include <memory>

#include "platform/host/rich_table.h"
#include "platform/qt/xcb_calls.h"

namespace {

// Larger texts go over INCR in pieces of this size, as Qt's own owner does.
constexpr std::size_t kLargestProperty = std::size_t{256} * 1024;

using win::TXcbReply;

// Decides whether STRING is offered: that type means Latin-1, which agrees with UTF-8 only below
// 0x80. Without the cast, a signed char such as 0xC3 would be negative and pass.
bool IsAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

TKeeperSelection::TKeeperSelection(xcb_connection_t* connection, int screen, std::string utf8)
    : connection_(connection), text_(std::move(utf8)) {
  if (text_.find('\t') != std::string::npos) {
    rtfTable_ = win::RtfTableFromText(text_);
    htmlTable_ = win::HtmlTableFromText(text_);
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
  // Stops at the last screen when the number is too large, so that screens.data stays valid.
  for (int i = 0; i < screen && screens.rem > 1; ++i) xcb_screen_next(&screens);
  window_ = xcb_generate_id(connection_);
  // ServerTime waits for this event on our own window and would hang without it.
  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window_, screens.data->root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
  // The display counts request length in units of four bytes, and the 64 leave room for the
  // request's header. With 65535 units that is 262140 - 64 = 262076 bytes, just below
  // kLargestProperty, so the smaller value holds.
  const std::size_t requestBytes = std::size_t{xcb_get_maximum_request_length(connection_)} * 4;
  largestProperty_ = std::min(kLargestProperty, requestBytes - 64);
  clipboard_ = Atom("CLIPBOARD");
  targets_ = Atom("TARGETS");
  timestamp_ = Atom("TIMESTAMP");
  incr_ = Atom("INCR");
  utf8String_ = Atom("UTF8_STRING");
  utf8Plain_ = Atom("text/plain;charset=utf-8");
  textAtom_ = Atom("TEXT");
  string_ = XCB_ATOM_STRING;
  rtf_ = Atom(win::kRtfMimeType);
  html_ = Atom(win::kHtmlMimeType);
}

xcb_atom_t TKeeperSelection::Atom(const char* name) const {
  return win::InternAtom(connection_, name);
}

// A real server time, from the display's news of a change to our own window;
// 0 when the display has gone.
xcb_timestamp_t TKeeperSelection::ServerTime() {
  // Appending zero bytes leaves the property's content alone but still makes the display send a
  // timed notice.
  xcb_change_property(connection_, XCB_PROP_MODE_APPEND, window_, XCB_ATOM_WM_NAME, XCB_ATOM_STRING,
                      8, 0, nullptr);
  xcb_flush(connection_);
  while (TXcbReply<xcb_generic_event_t> event{xcb_wait_for_event(connection_)}) {
    // Other events are dropped here, so this must run before the clipboard is ours: a request read
    // now would go unanswered.
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) continue;
    const auto* notice = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
    if (notice->window == window_) return notice->time;
  }
  return 0;
}

bool TKeeperSelection::Take(xcb_window_t handingOver) {
  const xcb_timestamp_t now = ServerTime();
  if (now == 0) return false;
  auto owner = [this] { return win::SelectionOwner(connection_, clipboard_); };
  // Someone took the clipboard after the hand-over began: theirs is newer.
  if (handingOver != XCB_WINDOW_NONE && owner() != handingOver) return false;
  xcb_set_selection_owner(connection_, window_, clipboard_, now);
  // The display ignores a take with an outdated timestamp without reporting an error, so only
  // asking for the owner again shows whether it worked.
  if (owner() != window_) return false;
  taken_ = now;
  return true;
}

void TKeeperSelection::Serve() {
  while (TXcbReply<xcb_generic_event_t> event{xcb_wait_for_event(connection_)}) {
    if (!Dispatch(*event)) return;
  }
}

// False once the clipboard is someone else's.
bool TKeeperSelection::Dispatch(const xcb_generic_event_t& event) {
  // The mask removes the bit that marks events sent by other clients. Errors arrive here too, as
  // type 0, for instance when a requestor's window is gone; they fall to the default and serving
  // goes on.
  switch (event.response_type & 0x7f) {
    case XCB_SELECTION_REQUEST:
      Answer(reinterpret_cast<const xcb_selection_request_event_t&>(event));
      break;
    case XCB_SELECTION_CLEAR:
      return reinterpret_cast<const xcb_selection_clear_event_t&>(event).selection != clipboard_;
    case XCB_PROPERTY_NOTIFY:
      Continue(reinterpret_cast<const xcb_property_notify_event_t&>(event));
      break;
    default:
      break;
  }
  return true;
}

void TKeeperSelection::Answer(const xcb_selection_request_event_t& request) {
  // Clients from before ICCCM name no property: the target is the property.
  const xcb_atom_t property = request.property != XCB_ATOM_NONE ? request.property : request.target;
  const bool supplied = Supply(request, property);
  xcb_selection_notify_event_t notice{};
  notice.response_type = XCB_SELECTION_NOTIFY;
  notice.time = request.time;
  notice.requestor = request.requestor;
  notice.selection = request.selection;
  notice.target = request.target;
  // A property of None tells the requestor that it was refused; without any notice it would go on
  // waiting. Supply has written the property by now, as the notice invites the requestor to read
  // it.
  notice.property = supplied ? property : xcb_atom_t{XCB_ATOM_NONE};
  // The display takes 32 bytes for any event, more than the notice has, so the rest is sent as
  // zeros.
  char event[32] = {};
  std::copy_n(reinterpret_cast<const char*>(&notice), std::min(sizeof notice, sizeof event), event);
  xcb_send_event(connection_, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, event);
  xcb_flush(connection_);
}

bool TKeeperSelection::Supply(const xcb_selection_request_event_t& request, xcb_atom_t property) {
  // A request stamped before our take is served as well: our text is the
  // one the owner we took over from held, and a requestor's idea of the
  // time may lag behind the display's.
  if (request.selection != clipboard_) return false;
  const xcb_atom_t target = request.target;
  const xcb_window_t to = request.requestor;
  if (target == targets_) {
    std::vector<xcb_atom_t> offered{targets_, timestamp_, utf8String_, utf8Plain_, textAtom_};
    if (IsAscii(text_)) offered.push_back(string_);
    if (!rtfTable_.empty()) offered.insert(offered.end(), {rtf_, html_});
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, to, property, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(offered.size()), offered.data());
  } else if (target == timestamp_) {
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, to, property, XCB_ATOM_INTEGER, 32, 1,
                        &taken_);
  } else if (target == utf8String_ || target == utf8Plain_ || target == textAtom_) {
    // TEXT leaves the encoding to the owner, so the reply names the actual type, UTF8_STRING.
    PutBytes(to, property, target == textAtom_ ? utf8String_ : target, text_);
  } else if (target == string_ && IsAscii(text_)) {
    PutBytes(to, property, string_, text_);
  } else if ((target == rtf_ || target == html_) && !rtfTable_.empty()) {
    PutBytes(to, property, target, target == rtf_ ? rtfTable_ : htmlTable_);
  } else {
    return false;
  }
  return true;
}

void TKeeperSelection::PutBytes(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t type,
                                const std::string& bytes) {
  if (bytes.size() <= largestProperty_) {
    xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor, property, type, 8,
                        static_cast<uint32_t>(bytes.size()), bytes.data());
    return;
  }
  // The requestor's deletion of each piece asks for the next one.
  const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  // Must come before the INCR property is written, or a quick deletion could be missed and the
  // transfer would stall. Event masks are kept per client, so the requestor's own is untouched.
  xcb_change_window_attributes(connection_, requestor, XCB_CW_EVENT_MASK, &events);
  const auto size = static_cast<uint32_t>(std::min<std::size_t>(bytes.size(), UINT32_MAX));
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, requestor, property, incr_, 32, 1, &size);
  // A repeated request for the same property starts afresh; with the old entry left in, Continue
  // would find that one first and go on from its offset.
  std::erase_if(transfers_, [&](const TTransfer& t) {
    return t.requestor == requestor && t.property == property;
  });
  transfers_.push_back({requestor, property, type, &bytes, 0});
}

// The first deletion is that of the INCR property itself and brings the first piece. With pieces
// of 262144 bytes, a text of 600000 goes out as 262144, 262144, 75712 and 0.
void TKeeperSelection::Continue(const xcb_property_notify_event_t& notice) {
  // Our own writes to the property are reported as well, with another state; answering them would
  // overwrite pieces not yet read.
  if (notice.state != XCB_PROPERTY_DELETE) return;
  auto transfer = std::find_if(transfers_.begin(), transfers_.end(), [&](const TTransfer& t) {
    return t.requestor == notice.window && t.property == notice.atom;
  });
  if (transfer == transfers_.end()) return;
  const std::string& bytes = *transfer->bytes;
  const std::size_t piece = std::min(largestProperty_, bytes.size() - transfer->offset);
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, transfer->requestor, transfer->property,
                      transfer->type, 8, static_cast<uint32_t>(piece),
                      bytes.data() + transfer->offset);
  transfer->offset += piece;
  // The empty piece ends the transfer.
  if (piece == 0) {
    const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(connection_, transfer->requestor, XCB_CW_EVENT_MASK, &none);
    transfers_.erase(transfer);
  }
  xcb_flush(connection_);
}
