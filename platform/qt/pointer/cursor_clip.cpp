/*
 * Passes the clip calls on to the one TClipGuard, which holds the rectangle; nothing is kept here.
 */
#include "platform/api/cursor_clip.h"

#include "clip_guard.h"

namespace win {

bool ClipCursor(const TRect* screenRect) {
  TClipGuard* guard = TClipGuard::Instance();
  if (!guard) return false;
  if (screenRect) {
    guard->Confine(*screenRect);
  } else {
    guard->Release();
  }
  return true;
}

void ReleaseCursorClip() { ClipCursor(nullptr); }

// Leaves screenRect untouched when it returns false, which means no guard or no rectangle in
// force.
bool GetClipCursor(TRect& screenRect) {
  TClipGuard* guard = TClipGuard::Instance();
  if (!guard || !guard->Rect()) return false;
  screenRect = *guard->Rect();
  return true;
}

void SetClipCursorLostHandler(std::function<void()> handler) {
  TClipGuard::SetLostHandler(std::move(handler));
}

}  // namespace win
