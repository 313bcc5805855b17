// Fixed frame metrics, so that layout does not depend on the window manager,
// the screen size and the screens' places.
#pragma once

#include <vector>

#include "platform/base/geometry.h"
#include "platform/base/hwnd.h"

namespace win {

inline constexpr int kFrameThickness = 4;
inline constexpr int kCaptionHeight = 19;
inline constexpr int kMenuBarHeight = 19;

// SM_CXSCREEN and SM_CYSCREEN come from the screen that window is on; without
// a window, from the main window's screen, else the primary screen.
int GetSystemMetrics(int index, HWND window = nullptr);

// Every screen's rectangle on the desktop; empty when there is none.
std::vector<TRect> ScreenRects();

// The work area of the screen that window is on (without a window, as for
// GetSystemMetrics): the screen less the window manager's panels, as its
// _NET_WORKAREA gives them, else the whole screen. Empty without a screen.
TRect WorkAreaOf(HWND window = nullptr);

}  // namespace win
