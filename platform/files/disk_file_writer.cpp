#include "platform/files/disk_file_writer.h"

#include "platform/files/file_replacement.h"

namespace win {

// A new file may be read by others, as a file that fopen creates.
bool TDiskFileWriter::ReplaceFile(const std::string& path, std::string_view bytes) {
  return ReplaceFileWhole(path, bytes, 0666);
}

}  // namespace win
