// Window icons from the program's icon resources ("IDI_ICON_1"), at every
// size the artwork draws; each icon is read once and kept.
#pragma once

#include <string_view>

namespace win {

class TWindow;

// The icon of one window, which must already be created.
void SetWindowIcon(TWindow& window, std::string_view iconName);

// The icon of every top-level window without one of its own: the main
// window, the help window, dialogs and message boxes.
void SetProgramIcon(std::string_view iconName);

}  // namespace win
