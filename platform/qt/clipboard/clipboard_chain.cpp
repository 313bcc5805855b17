/*
 * Keeps one viewer registration per window, whose callback sends that window WM_DRAWCLIPBOARD.
 */
#include "platform/api/clipboard_chain.h"

#include <map>

#include "platform/api/clipboard_viewer.h"
#include "platform/api/messages.h"

namespace win {
namespace {

std::map<HWND, TClipboardViewerId>& Viewers() {
  static std::map<HWND, TClipboardViewerId> viewers;
  return viewers;
}

}  // namespace

HWND SetClipboardViewer(HWND window) {
  // The result is null on success too, so it does not tell a caller that a window was refused.
  if (!window || Viewers().count(window)) return nullptr;
  Viewers()[window] = AddClipboardViewer([window] { SendMessage(window, WM_DRAWCLIPBOARD, 0, 0); });
  return nullptr;
}

bool ChangeClipboardChain(HWND window, HWND) {
  auto found = Viewers().find(window);
  if (found == Viewers().end()) return false;
  // The map entry holds the id needed here, so it is erased only afterwards.
  RemoveClipboardViewer(found->second);
  Viewers().erase(found);
  return true;
}

}  // namespace win
