// A picture of a window as it is on the screen: frame contents, menu bar and
// client area.
#pragma once

#include <string>

#include "platform/base/hwnd.h"

namespace win {

// Saves the window as a PNG file at the host path; false when it cannot.
bool SaveWindowPicture(HWND window, const std::string& path);

}  // namespace win
