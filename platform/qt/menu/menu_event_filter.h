// One application-wide watch over the program's windows: it puts a frame's
// menu bar in place when the window is polished, shown or resized, turns F1
// in an open menu into WM_HELP, and runs key presses through the
// accelerators before the window sees them.
#pragma once

namespace win {

// Installs the watch on the application; also done as each application
// starts.
void EnsureMenuEventFilter();

}  // namespace win
