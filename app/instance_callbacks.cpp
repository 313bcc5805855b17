/*
 * Connects single-instance requests to the main window. Each callback asks mainWindow afresh when
 * it runs, so the callbacks can be made before the window exists and still work after it has
 * closed.
 */
#include "app/instance_callbacks.h"

#include "app/noks_win.h"

namespace {

bool IsLive(const TNoksWin* window) { return window && window->IsWindow(); }

}  // namespace

win::TInstanceCallbacks MainWindowCallbacks(std::function<TNoksWin*()> mainWindow) {
  win::TInstanceCallbacks callbacks;
  callbacks.messages = {kReadClipboardRequest};
  callbacks.handle = [mainWindow](unsigned, win::WPARAM, win::LPARAM) -> win::LRESULT {
    TNoksWin* window = mainWindow();
    return IsLive(window) ? window->SendMessage(kReadClipboardRequest, 0, 0) : 0;
  };
  callbacks.canHandleNow = [mainWindow] {
    const TNoksWin* window = mainWindow();
    // False while a boundary is held (dragLevel is not 0), so an import is not reported as
    // possible in mid-drag.
    return IsLive(window) && window->dragLevel == 0;
  };
  callbacks.bringToFront = [mainWindow] {
    if (TNoksWin* window = mainWindow()) win::BringWindowToFront(window->GetHandle());
  };
  return callbacks;
}
