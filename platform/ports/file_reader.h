// Where the grading core's files come from. A port hides whether a file is
// read from the disk or given by a test.
#pragma once

#include <cstddef>
#include <string>

namespace win {

enum class TFileReadStatus { kOk, kCannotOpen, kNotRegularFile, kTooLarge };

struct TFileRead {
  TFileReadStatus status = TFileReadStatus::kCannotOpen;
  std::string bytes;  // the contents when kOk
  int error = 0;      // errno of a failed open or read
};

class TFileReaderPort {
 public:
  virtual ~TFileReaderPort() = default;
  // The contents of the regular file at `path` (a host path), never more
  // than `cap` bytes: a longer file is read up to `cap` when `truncate`,
  // else refused as too large.
  virtual TFileRead ReadFile(const std::string& path, std::size_t cap, bool truncate) = 0;
};

// The reader on the disk (see regular_file_reader.h).
TFileReaderPort& DiskFileReader();

}  // namespace win
