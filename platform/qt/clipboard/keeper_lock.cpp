/*
 * Names the lock file from $DISPLAY, so that processes on one display agree on it.
 */
#include "keeper_lock.h"

#include <algorithm>
#include <cstdlib>

#include "platform/qt/ipc/private_folder.h"

namespace win {

std::string KeeperDisplayKey(std::string_view display) {
  std::string key(display);
  const std::size_t colon = key.rfind(':');
  // Searched from the last colon on, so a host's own dots stay: "a.b:0.1" becomes "a.b:0".
  const std::size_t dot = key.find('.', colon == std::string::npos ? 0 : colon);
  if (colon != std::string::npos && dot != std::string::npos) key.erase(dot);
  // A slash would split the file name into folders.
  std::replace(key.begin(), key.end(), '/', '_');
  return key;
}

std::optional<std::string> KeeperLockPath() {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) return std::nullopt;
  const std::optional<std::string> folder = InstanceFolder();
  if (!folder) return std::nullopt;
  return *folder + "/clipboard-keeper-" + KeeperDisplayKey(display) + ".lock";
}

}  // namespace win
