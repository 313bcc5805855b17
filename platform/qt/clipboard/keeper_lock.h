// The lock that allows one clipboard keeper per display and user: a file in
// the user's private folder, named after the display, held with flock by
// the one keeper that runs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace win {

// The display's name as the lock's file name gives it: ":0" and ":0.1" are
// one display (the clipboard is the display's, not the screen's).
std::string KeeperDisplayKey(std::string_view display);

// The lock file for $DISPLAY; nullopt without a display or a private folder.
std::optional<std::string> KeeperLockPath();

}  // namespace win
