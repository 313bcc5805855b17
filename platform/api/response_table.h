// A window class's response table: entries that bind message numbers and
// command ids to member handlers, chained to the base class's table.
//
//   const win::TResponseTable TMyWin::responseTable{
//       &win::TFrameWindow::responseTable,
//       {win::OnCommand(203, &TMyWin::CmPaste),
//        win::OnMessage(win::WM_USER + 6, &TMyWin::EvReload),
//        win::OnMouse(win::WM_LBUTTONDOWN, &TMyWin::EvLButtonDown)}};
//
// and the class returns it from GetResponseTable().
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/api/messages.h"
#include "platform/base/geometry.h"
#include "platform/base/windows_types.h"

namespace win {

class TWindow;

class TResponseEntry {
 public:
  using THandler = std::function<LRESULT(TWindow&, const TMessage&)>;
  // commandId < 0 matches every message of that number; otherwise only a
  // WM_COMMAND whose low word of wParam is that id.
  TResponseEntry(unsigned message, int commandId, THandler handler);
  bool Matches(const TMessage& message) const;
  LRESULT Call(TWindow& window, const TMessage& message) const { return handler_(window, message); }

 private:
  unsigned message_;
  int commandId_;
  THandler handler_;
};

class TResponseTable {
 public:
  TResponseTable(const TResponseTable* base, std::initializer_list<TResponseEntry> entries);
  // The first matching entry of this table, else of the base tables; nullopt
  // when none handles the message.
  std::optional<LRESULT> Dispatch(TWindow& window, const TMessage& message) const;

 private:
  const TResponseTable* base_;
  std::vector<TResponseEntry> entries_;
};

// Any message, with its raw parameters.
template <class T>
TResponseEntry OnMessage(unsigned message, LRESULT (T::*handler)(WPARAM, LPARAM)) {
  return {message, -1, [handler](TWindow& window, const TMessage& m) {
            return (static_cast<T&>(window).*handler)(m.wParam, m.lParam);
          }};
}

// A WM_COMMAND with this command id.
template <class T>
TResponseEntry OnCommand(int id, void (T::*handler)()) {
  return {WM_COMMAND, id, [handler](TWindow& window, const TMessage&) -> LRESULT {
            (static_cast<T&>(window).*handler)();
            return 0;
          }};
}

// A mouse message: the key flags (MK_*) and the point in client coordinates.
template <class T>
TResponseEntry OnMouse(unsigned message, void (T::*handler)(unsigned keys, const TPoint& point)) {
  return {message, -1, [handler](TWindow& window, const TMessage& m) -> LRESULT {
            (static_cast<T&>(window).*handler)(static_cast<unsigned>(m.wParam),
                                               PointFromParam(m.lParam));
            return 0;
          }};
}

// WM_TIMER with the timer's id.
template <class T>
TResponseEntry OnTimer(void (T::*handler)(unsigned id)) {
  return {WM_TIMER, -1, [handler](TWindow& window, const TMessage& m) -> LRESULT {
            (static_cast<T&>(window).*handler)(static_cast<unsigned>(m.wParam));
            return 0;
          }};
}

// WM_KEYDOWN, WM_KEYUP or WM_CHAR: the key (virtual-key code, or the CP932
// byte of WM_CHAR), its repeat count and the flags of lParam's high word.
template <class T>
TResponseEntry OnKey(unsigned message,
                     void (T::*handler)(unsigned key, unsigned repeatCount, unsigned flags)) {
  return {message, -1, [handler](TWindow& window, const TMessage& m) -> LRESULT {
            (static_cast<T&>(window).*handler)(static_cast<unsigned>(m.wParam),
                                               static_cast<unsigned>(m.lParam & 0xFFFF),
                                               static_cast<unsigned>((m.lParam >> 16) & 0xFFFF));
            return 0;
          }};
}

// WM_WINDOWPOSCHANGED with the window's new outer position and size.
template <class T>
TResponseEntry OnWindowPosChanged(void (T::*handler)(const WINDOWPOS& position)) {
  return {WM_WINDOWPOSCHANGED, -1, [handler](TWindow& window, const TMessage& m) -> LRESULT {
            (static_cast<T&>(window).*handler)(*reinterpret_cast<const WINDOWPOS*>(m.lParam));
            return 0;
          }};
}

}  // namespace win
