// The pointer's position on the screen.
#pragma once

#include "platform/base/geometry.h"

namespace win {

bool GetCursorPos(TPoint& point);
// Moves the pointer; offscreen only the position is stored.
bool SetCursorPos(int x, int y);

}  // namespace win
