// What the window layer lends the modal seam's real dialogs.
#pragma once

#include <functional>

#include "hwnd.h"

namespace win {

// Runs before a message box or file dialog opens, so that what the owner's
// window has drawn so far is on the screen under the box.
void SetPreModalHook(std::function<void()> hook);
// A message box's Help button (MB_HELP) calls this with the box's owner and
// leaves the box open; the window layer sends WM_HELP to the owner.
void SetHelpHandler(std::function<void(HWND owner)> handler);

}  // namespace win
