// The system's alert sounds, as MessageBeep plays them. Tests install a
// listener to hear which sound was asked for.
#pragma once

#include <functional>

namespace win {

inline constexpr unsigned MB_ICONASTERISK = 0x0040;

// Plays the desktop's beep; the type only reaches the listener.
void MessageBeep(unsigned type);

// A listener replaces the sound while it is set; an empty one restores it.
void SetMessageBeepListener(std::function<void(unsigned)> listener);

}  // namespace win
