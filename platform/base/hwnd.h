// A window handle: opaque outside platform/qt, where it is the window's widget.
#pragma once

namespace win {

struct HWND__;  // NOLINT(bugprone-reserved-identifier): the handle's Windows name
using HWND = HWND__*;

}  // namespace win
