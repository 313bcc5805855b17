// The window layer's hooks (platform/modal_hooks.h) as the dialogs call them.
#pragma once

#include "platform/hwnd.h"

namespace win {

void RunPreModalHook();
void RequestHelp(HWND owner);

}  // namespace win
