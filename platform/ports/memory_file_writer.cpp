/*
 * Keeps the latest bytes under each path; a failing write changes nothing.
 */
#include "platform/ports/memory_file_writer.h"

namespace win {

bool TMemoryFileWriter::ReplaceFile(const std::string& path, std::string_view bytes) {
  if (failing_) return false;
  files_[path] = std::string(bytes);
  return true;
}

}  // namespace win
