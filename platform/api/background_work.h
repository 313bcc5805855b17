// Work that blocks (waiting for another process's answer) while this
// process goes on serving the desktop: its clipboard's text, above all,
// which the other process may be reading from us meanwhile.
#pragma once

#include <functional>

namespace win {

// Runs `work` on a thread of its own while this thread's event loop goes on,
// and returns once `work` has ended. Needs the Qt application object of the
// layer; `work` must not touch windows or the clipboard.
void RunWhileServingEvents(const std::function<void()>& work);

}  // namespace win
