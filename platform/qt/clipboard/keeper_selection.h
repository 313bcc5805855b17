// The keeper's side of the X clipboard, on a connection of its own: takes
// CLIPBOARD only while nobody newer holds it, answers other programs'
// requests for the text (and for a text with TABs, its RTF and HTML tables,
// as the program offered them), and gives up as soon as anyone else takes it.
#pragma once

#include <xcb/xcb.h>

#include <string>
#include <vector>

class TKeeperSelection {
 public:
  TKeeperSelection(xcb_connection_t* connection, int screen, std::string utf8);

  // Takes CLIPBOARD if `handingOver` (0: whoever) still owns it, with a
  // timestamp from before that check, so that the display refuses the take
  // once anyone has put newer text there.
  bool Take(xcb_window_t handingOver);
  // Serves the text until another client takes CLIPBOARD or the display
  // goes away.
  void Serve();

 private:
  struct TTransfer {  // an INCR transfer, one chunk per property deletion
    xcb_window_t requestor;
    xcb_atom_t property;
    xcb_atom_t type;
    const std::string* bytes;
    std::size_t offset;
  };

  xcb_atom_t Atom(const char* name) const;
  xcb_timestamp_t ServerTime();
  bool Dispatch(const xcb_generic_event_t& event);
  void Answer(const xcb_selection_request_event_t& request);
  bool Supply(const xcb_selection_request_event_t& request, xcb_atom_t property);
  void PutBytes(xcb_window_t requestor, xcb_atom_t property, xcb_atom_t type,
                const std::string& bytes);
  void Continue(const xcb_property_notify_event_t& notice);

  xcb_connection_t* connection_;
  xcb_window_t window_ = 0;
  std::string text_;
  std::string rtfTable_, htmlTable_;  // empty for a text without TABs
  std::size_t largestProperty_ = 0;
  xcb_timestamp_t taken_ = XCB_CURRENT_TIME;
  xcb_atom_t clipboard_, targets_, timestamp_, incr_, utf8String_, utf8Plain_, textAtom_, string_;
  xcb_atom_t rtf_, html_;
  std::vector<TTransfer> transfers_;
};
