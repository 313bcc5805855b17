#include "tools/dazezed_sheet/input_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/ports/regular_file_reader.h"
#include "tools/spreadsheet_sheet/spreadsheet_sheet.h"

namespace {

constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

// Enough of the input's start to tell a spreadsheet file by its magic.
constexpr std::size_t kMagicBytes = 8;

// An input read block by block. A spreadsheet file is binary and read whole;
// any other input is text, which ends at its first NUL as CF_TEXT does, so
// nothing after the NUL is read or kept.
struct TInputRead {
  std::string bytes;
  bool ended = false;
  bool binary = false;
  bool told = false;  // whether `binary` is known yet

  // Takes the next `size` bytes (none at the end of the input) and cuts the
  // text at its first NUL.
  void Take(const char* data, std::size_t size) {
    const std::size_t from = bytes.size();
    bytes.append(data, size);
    if (!told && bytes.size() < kMagicBytes && size > 0) return;
    if (!told) {
      told = true;
      binary = LooksLikeSpreadsheet(bytes);
      if (!binary) CutAtNul(0);
    } else if (!binary) {
      CutAtNul(from);
    }
    ended = ended || size == 0;
  }

  void CutAtNul(std::size_t from) {
    const std::size_t zero = bytes.find('\0', from);
    if (zero == std::string::npos) return;
    bytes.resize(zero);
    ended = true;
  }

  // Reads up to `count` bytes of `fd` through `block`. False on a read error.
  bool More(int fd, std::vector<char>& block, std::size_t count) {
    while (count > 0 && !ended) {
      const ssize_t got = read(fd, block.data(), std::min(count, block.size()));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return false;
      Take(block.data(), static_cast<std::size_t>(got));
      count -= static_cast<std::size_t>(got);
    }
    return true;
  }
};

std::nullopt_t Failed(std::string& error) {
  error = std::strerror(errno);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadDescriptorBytes(int fd, std::string& error) {
  std::size_t sized = 0;
  struct stat status {};
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
    const off_t at = lseek(fd, 0, SEEK_CUR);
    if (at >= 0 && at < status.st_size) sized = static_cast<std::size_t>(status.st_size - at);
  }
  // Reserved only: pages are touched as blocks arrive, so a text that ends
  // early at a NUL costs no more than the bytes before it.
  TInputRead input;
  input.bytes.reserve(sized);
  std::vector<char> block(kBlockBytes);
  if (sized > 0 && !input.More(fd, block, sized)) return Failed(error);
  // A pipe, or a file that grew.
  while (!input.ended) {
    if (!input.More(fd, block, kBlockBytes)) return Failed(error);
  }
  return std::move(input.bytes);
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
  TInputRead input;
  std::vector<char> block(kBlockBytes);
  while (!input.ended) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    input.Take(block.data(), static_cast<std::size_t>(in.gcount()));
  }
  return std::move(input.bytes);
}
