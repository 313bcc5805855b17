// Messages between windows: PostMessage queues a message on the event loop,
// SendMessage calls the window's handler at once. Both go through the
// receiving window's response table.
#pragma once

#include "platform/base/geometry.h"
#include "platform/base/hwnd.h"
#include "platform/base/windows_types.h"

namespace win {

struct TMessage {
  unsigned message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// What WM_WINDOWPOSCHANGED's lParam points to: the outer position and size.
struct WINDOWPOS {
  HWND hwnd = nullptr;
  HWND hwndInsertAfter = nullptr;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  unsigned flags = 0;
};

// False when the window does not exist.
bool PostMessage(HWND window, unsigned message, WPARAM wParam = 0, LPARAM lParam = 0);
// 0 when the window does not exist.
LRESULT SendMessage(HWND window, unsigned message, WPARAM wParam = 0, LPARAM lParam = 0);

// Client coordinates of a mouse message, packed into lParam as Windows does.
inline LPARAM MakePointParam(int x, int y) {
  return static_cast<LPARAM>((static_cast<unsigned>(y) & 0xFFFF) << 16 |
                             (static_cast<unsigned>(x) & 0xFFFF));
}
inline TPoint PointFromParam(LPARAM lParam) {
  return {static_cast<short>(lParam & 0xFFFF), static_cast<short>((lParam >> 16) & 0xFFFF)};
}

}  // namespace win
