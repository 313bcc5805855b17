// The clipboard-viewer chain: a window that joins it gets WM_DRAWCLIPBOARD
// after every clipboard change. Each window of this program is fed by the
// layer directly, so the window after it in the chain is always none.
#pragma once

#include "platform/base/hwnd.h"

namespace win {

// Joins the chain; returns the next viewer (none here).
HWND SetClipboardViewer(HWND window);
// Leaves the chain, handing `next` on.
bool ChangeClipboardChain(HWND window, HWND next);

}  // namespace win
