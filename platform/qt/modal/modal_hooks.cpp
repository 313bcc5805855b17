/*
 * Chains the key-repeat guard and the window flush before a dialog, and turns help requests into
 * messages.
 */
#include "modal_hook_calls.h"

#include "key_repeat_guard.h"

#include "platform/api/messages.h"
#include "platform/api/window.h"

namespace win {

void RunPreModalHook() {
  GuardKeyRepeats();
  FlushAllWindows();
}

void RequestHelp(HWND owner) { SendMessage(owner, WM_HELP); }

}  // namespace win
