// Whether the program has begun to end without asking: a termination signal
// or the end of the desktop session has arrived, and the main window goes as
// soon as no box is open. From then on the program takes up no request of
// another process.
#pragma once

namespace win {

bool SessionEnding();

}  // namespace win
