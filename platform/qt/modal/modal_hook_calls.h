// What the modal seam's real dialogs ask of the windows.
#pragma once

#include "platform/base/hwnd.h"

namespace win {

// Runs before a message box or file dialog opens, so that what the windows
// have drawn so far is on the screen under the box and no key held before
// it opened repeats into it.
void RunPreModalHook();
// A message box's Help button (MB_HELP) sends WM_HELP to the box's owner and
// leaves the box open.
void RequestHelp(HWND owner);

}  // namespace win
