// The shape of the pointer over a window: one of the program's cursor
// resources with its hot spot, or the standard arrow.
#pragma once

#include <string_view>

#include "hwnd.h"

namespace win {

inline constexpr std::string_view IDC_ARROW = "IDC_ARROW";

// A name that no cursor resource has (IDC_ARROW among them) gives the arrow.
void SetCursor(HWND window, std::string_view resourceName);
void SetArrowCursor(HWND window);

}  // namespace win
