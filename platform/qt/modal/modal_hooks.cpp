/*
 * Passes both requests on to the window layer's flush and message calls.
 */
#include "modal_hook_calls.h"

#include "platform/messages.h"
#include "platform/window.h"

namespace win {

void RunPreModalHook() { FlushAllWindows(); }

void RequestHelp(HWND owner) { SendMessage(owner, WM_HELP); }

}  // namespace win
