// Files held in memory, for tests and programs that never write to the disk.
// It can be told to fail, to exercise a failed save.
#pragma once

#include <map>
#include <string>

#include "platform/ports/file_writer.h"

namespace win {

class TMemoryFileWriter : public TFileWriterPort {
 public:
  bool ReplaceFile(const std::string& path, std::string_view bytes) override;

  void SetFailing(bool failing) { failing_ = failing; }
  const std::map<std::string, std::string>& Files() const { return files_; }

 private:
  std::map<std::string, std::string> files_;
  bool failing_ = false;
};

}  // namespace win
