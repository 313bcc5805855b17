#include "input_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

// Fills `bytes` from `from` on; where the input ends first, `bytes` ends there.
bool ReadInto(int fd, std::string& bytes, std::size_t from) {
  while (from < bytes.size()) {
    const ssize_t got = read(fd, bytes.data() + from, bytes.size() - from);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    from += static_cast<std::size_t>(got);
  }
  bytes.resize(from);
  return true;
}

std::nullopt_t Failed(std::string& error) {
  error = std::strerror(errno);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadDescriptorBytes(int fd, std::string& error) {
  std::string bytes;
  struct stat status {};
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
    const off_t at = lseek(fd, 0, SEEK_CUR);
    if (at >= 0 && at < status.st_size) bytes.resize(static_cast<std::size_t>(status.st_size - at));
  }
  if (!bytes.empty() && !ReadInto(fd, bytes, 0)) return Failed(error);
  // A pipe, or a file that grew: the rest in blocks of their own, so the
  // sized buffer is not reallocated by the read that finds the end.
  std::string block;
  for (;;) {
    block.resize(kBlockBytes);
    if (!ReadInto(fd, block, 0)) return Failed(error);
    if (block.empty()) return bytes;
    bytes += block;
  }
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::string& error) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  std::optional<std::string> bytes;
  if (fd >= 0) bytes = ReadDescriptorBytes(fd, error);
  if (fd < 0) error = std::strerror(errno);
  if (!bytes) error = "cannot read " + path + ": " + error;
  if (fd >= 0) close(fd);
  return bytes;
}

std::string ReadStreamBytes(std::istream& in) {
  std::string bytes;
  std::vector<char> block(kBlockBytes);
  while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
    bytes.append(block.data(), static_cast<std::size_t>(in.gcount()));
  }
  return bytes;
}
