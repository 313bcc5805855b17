// The help viewer as the program calls it. The help "file" is a folder of
// HTML pages: context_<n>.html for context number n and index.html for the
// contents. They are shown in one help window.
#pragma once

#include <string>

#include "platform/base/hwnd.h"

namespace win {

inline constexpr unsigned HELP_CONTEXT = 0x0001;
inline constexpr unsigned HELP_QUIT = 0x0002;
inline constexpr unsigned HELP_FINDER = 0x000B;

// helpPath is the folder (host bytes). HELP_CONTEXT shows the page of context
// number `data`, HELP_FINDER the contents with the search, and HELP_QUIT
// closes the window when it shows pages of helpPath. The owner only places
// the window the first time it opens. False for an unknown command or when
// there is no application to show a window in.
bool WinHelp(HWND owner, const std::string& helpPath, unsigned command, unsigned long data);

}  // namespace win
