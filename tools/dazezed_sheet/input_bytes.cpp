#include "input_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/regular_file_reader.h"

namespace {

constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

// Appends up to `count` bytes of `fd` to `bytes` through `block`, and stops
// at the first NUL: the text ends there, as CF_TEXT does, so nothing after it
// is read or kept. False on a read error; `ended` once the text is whole.
bool ReadMore(int fd, std::string& bytes, std::vector<char>& block, std::size_t count,
              bool& ended) {
  ended = false;
  while (count > 0) {
    const ssize_t got = read(fd, block.data(), std::min(count, block.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    const std::string_view text(block.data(), static_cast<std::size_t>(got));
    const std::size_t zero = text.find('\0');
    bytes.append(text.substr(0, zero));
    if (got == 0 || zero != std::string_view::npos) {
      ended = true;
      return true;
    }
    count -= static_cast<std::size_t>(got);
  }
  return true;
}

std::nullopt_t Failed(std::string& error) {
  error = std::strerror(errno);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadDescriptorBytes(int fd, std::string& error) {
  std::string bytes;
  std::size_t sized = 0;
  struct stat status {};
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
    const off_t at = lseek(fd, 0, SEEK_CUR);
    if (at >= 0 && at < status.st_size) sized = static_cast<std::size_t>(status.st_size - at);
  }
  // Reserved only: pages are touched as blocks arrive, so a file that ends
  // early at a NUL costs no more than the bytes before it.
  bytes.reserve(sized);
  std::vector<char> block(kBlockBytes);
  bool ended = false;
  if (sized > 0 && !ReadMore(fd, bytes, block, sized, ended)) return Failed(error);
  // A pipe, or a file that grew.
  while (!ended) {
    if (!ReadMore(fd, bytes, block, kBlockBytes, ended)) return Failed(error);
  }
  return bytes;
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::string& error) {
  win::TFileReadStatus status = win::TFileReadStatus::kCannotOpen;
  const int fd = win::OpenRegularFile(path, status);
  std::optional<std::string> bytes;
  if (fd >= 0) bytes = ReadDescriptorBytes(fd, error);
  if (fd < 0) error = std::strerror(errno);
  if (!bytes) error = "cannot read " + path + ": " + error;
  if (status == win::TFileReadStatus::kNotRegularFile) error = path + ": not a regular file";
  if (fd >= 0) close(fd);
  return bytes;
}

std::string ReadStreamBytes(std::istream& in) {
  std::string bytes;
  std::vector<char> block(kBlockBytes);
  while (in.read(block.data(), static_cast<std::streamsize>(block.size())) || in.gcount() > 0) {
    const std::string_view got(block.data(), static_cast<std::size_t>(in.gcount()));
    const std::size_t zero = got.find('\0');
    bytes.append(got.substr(0, zero));
    if (zero != std::string_view::npos) break;
  }
  return bytes;
}
