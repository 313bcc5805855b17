#include "platform/ports/regular_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace win {
namespace {

class TDiskFileReader : public TFileReaderPort {
 public:
  TFileRead ReadFile(const std::string& path, std::size_t cap, bool truncate) override {
    return ReadRegularFile(path, cap, truncate);
  }
};

constexpr std::size_t kBlockBytes = std::size_t{64} << 10;

// Reads until the end of the file or `limit` bytes, whichever comes first,
// in blocks, so that a small file costs a small buffer whatever the cap.
bool ReadUpTo(int fd, std::string& bytes, std::size_t limit) {
  std::size_t at = 0;
  while (at < limit) {
    bytes.resize(at + std::min(kBlockBytes, limit - at));
    const ssize_t got = read(fd, bytes.data() + at, bytes.size() - at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    at += static_cast<std::size_t>(got);
  }
  bytes.resize(at);
  return true;
}

}  // namespace

TFileReaderPort& DiskFileReader() {
  static TDiskFileReader reader;
  return reader;
}

int OpenRegularFile(const std::string& path, TFileReadStatus& status) {
  // Non-blocking, so that a FIFO without a writer does not hold the open.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  status = TFileReadStatus::kCannotOpen;
  if (fd < 0) {
    // A socket cannot be opened at all; it is still no regular file.
    const int error = errno;
    struct stat info {};
    if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
      status = TFileReadStatus::kNotRegularFile;
    errno = error;
    return -1;
  }
  struct stat info {};
  if (fstat(fd, &info) != 0) {
    const int error = errno;
    close(fd);
    errno = error;
    return -1;
  }
  if (!S_ISREG(info.st_mode)) {
    close(fd);
    status = TFileReadStatus::kNotRegularFile;
    return -1;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  status = TFileReadStatus::kOk;
  return fd;
}

TFileRead ReadRegularFile(const std::string& path, std::size_t cap, bool truncate) {
  TFileRead result;
  const int fd = OpenRegularFile(path, result.status);
  if (fd < 0) {
    result.error = result.status == TFileReadStatus::kCannotOpen ? errno : 0;
    return result;
  }
  // One byte past the cap tells a file that is too large from one that fits.
  const std::size_t limit = truncate || cap == static_cast<std::size_t>(-1) ? cap : cap + 1;
  if (!ReadUpTo(fd, result.bytes, limit)) {
    result.error = errno;
    result.status = TFileReadStatus::kCannotOpen;
    result.bytes.clear();
  } else if (result.bytes.size() > cap) {
    result.status = TFileReadStatus::kTooLarge;
    result.bytes.clear();
  }
  close(fd);
  return result;
}

}  // namespace win
