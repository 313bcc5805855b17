/*
 * Builds the caption's file name from a path.
 */
#include "level_file_name.h"

#include "platform/host/encoding.h"

std::string LevelFileCaptionName(const std::string& hostPath) {
  // Without a slash, npos + 1 wraps to 0.
  std::string name = hostPath.substr(hostPath.rfind('/') + 1);
  std::size_t dot = name.rfind('.');
  return win::Utf8ToCp932(dot == std::string::npos ? name : name.substr(0, dot));
}
