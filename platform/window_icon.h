// A window's icon from the program's icon resources ("IDI_ICON_1").
#pragma once

#include <string_view>

namespace win {

class TWindow;

void SetWindowIcon(TWindow& window, std::string_view iconName);

}  // namespace win
