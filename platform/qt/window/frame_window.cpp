/*
 * Gives a top-level window its overlapped style, its menu and its answers to the end of the
 * session. Other messages go on to TWindow.
 */
#include "platform/api/frame_window.h"

#include "platform/api/system_metrics.h"

namespace win {

// No entries of its own: lookups continue in TWindow's table.
const TResponseTable TFrameWindow::responseTable{&TWindow::responseTable, {}};

TFrameWindow::TFrameWindow(TWindow* parent, std::string_view caption) : TWindow(parent, caption) {
  Attr.style = WS_OVERLAPPEDWINDOW;
}

// Windows keeps the outer size when a menu appears, so the client area shrinks.
void TFrameWindow::AssignMenu(std::string_view menuName) {
  // Measured before the new name changes what MenuBarHeight returns, so that the old outer size
  // can be set again.
  const TRect outer = GetWindowRect();
  menuName_ = menuName;
  if (IsWindow()) {
    SetWindowPos(nullptr, 0, 0, outer.Width(), outer.Height(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

LRESULT TFrameWindow::DefaultProcessing(const TMessage& message) {
  switch (message.message) {
    case WM_QUERYENDSESSION:
      return CanClose() ? 1 : 0;
    case WM_ENDSESSION:
      // A zero wParam says the session is not ending after all, so the window stays.
      if (message.wParam) Destroy(0);
      return 0;
    default:
      return TWindow::DefaultProcessing(message);
  }
}

int TFrameWindow::MenuBarHeight() const { return menuName_.empty() ? 0 : kMenuBarHeight; }

}  // namespace win
