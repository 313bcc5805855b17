// The shape of the pointer over a window: one of the program's cursor
// resources with its hot spot, or the standard arrow.
#pragma once

#include <span>
#include <string_view>

#include "platform/base/geometry.h"
#include "platform/base/hwnd.h"

namespace win {

inline constexpr std::string_view IDC_ARROW = "IDC_ARROW";

// Makes a cursor resource of a picture (the bytes of an image file) and its
// hot spot in the picture's pixels, under its resource name.
void RegisterCursorResource(std::string_view name, std::span<const unsigned char> imageBytes,
                            TPoint hotSpot);

// A name that no cursor resource has (IDC_ARROW among them) gives the arrow.
void SetCursor(HWND window, std::string_view resourceName);
void SetArrowCursor(HWND window);

}  // namespace win
