// Where the grading core's files go. A port hides whether a file is written
// to the disk or kept in memory (tests, the command-line companion).
#pragma once

#include <string>
#include <string_view>

namespace win {

class TFileWriterPort {
 public:
  virtual ~TFileWriterPort() = default;
  // Puts `bytes` in place of the file at `path` (a host path), creating it
  // when it does not exist. False when the file could not be written whole;
  // the old file is then as it was.
  virtual bool ReplaceFile(const std::string& path, std::string_view bytes) = 0;
};

}  // namespace win
