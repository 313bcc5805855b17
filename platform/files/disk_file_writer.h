// The file writer on the disk: each file is replaced whole or not at all.
#pragma once

#include "platform/ports/file_writer.h"

namespace win {

class TDiskFileWriter : public TFileWriterPort {
 public:
  bool ReplaceFile(const std::string& path, std::string_view bytes) override;
};

}  // namespace win
