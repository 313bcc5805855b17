// Level files: the level count, then upperBound[0] to upperBound[levelCount],
// one decimal integer per line, CR LF line ends.
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "core_texts.h"
#include "noks_data.h"
#include "numbers.h"
#include "platform/windows_types.h"

namespace {

// A line is read into a 98-byte buffer: at most 97 characters at a time, so a
// longer line is read as several. CR LF counts as one LF, as a text-mode
// stream delivers it. nullopt at the end of the file.
constexpr std::size_t kLineReadLimit = 97;

std::optional<std::string> ReadLine(std::FILE* file) {
  std::string line;
  while (line.size() < kLineReadLimit) {
    int c = std::getc(file);
    if (c == EOF) break;
    if (c == '\r') {
      int next = std::getc(file);
      if (next == '\n') {
        c = '\n';
      } else if (next != EOF) {
        std::ungetc(next, file);
      }
    }
    line += static_cast<char>(c);
    if (c == '\n') break;
  }
  if (line.empty()) return std::nullopt;
  return line;
}

struct TFileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using TFile = std::unique_ptr<std::FILE, TFileCloser>;

TFile OpenForReading(const std::string& path) {
  TFile file(std::fopen(path.c_str(), "rb"));
  struct stat info {};
  if (file && (fstat(fileno(file.get()), &info) != 0 || S_ISDIR(info.st_mode))) file.reset();
  return file;
}

}  // namespace

bool TNoksData::LoadLevelFile(const std::string& path) {
  using namespace core_texts;
  auto refuse = [this](std::string_view text, unsigned icon) {
    messages_.MessageBox(text, kLevelFileDataCaption, win::MB_OK | icon);
    return false;
  };
  TFile file = OpenForReading(path);
  if (!file) {
    messages_.MessageBox(kLevelFileCannotOpen, kLevelFileReadCaption,
                         win::MB_OK | win::MB_ICONSTOP);
    return false;
  }
  std::optional<std::string> line = ReadLine(file.get());
  if (!line) return refuse(kLevelFileInvalid, win::MB_ICONSTOP);
  if (LeadingIntValue(*line) != levelCount) {
    return refuse(FormatInts(kLevelFileCountDiffers, {levelCount}), win::MB_ICONEXCLAMATION);
  }
  const int levels = Levels();
  int bounds[kLevelSlots] = {};
  for (int i = 0; i <= levels; ++i) {
    line = ReadLine(file.get());
    if (!line) return refuse(kLevelFileInvalid, win::MB_ICONSTOP);
    bounds[i] = LeadingIntValue(*line);
    if (static_cast<double>(bounds[i]) > static_cast<double>(fullMark)) {
      return refuse(kLevelFileBoundAboveFullMark, win::MB_ICONEXCLAMATION);
    }
    if (i > 0 && bounds[i] < bounds[i - 1]) return refuse(kLevelFileOutOfOrder, win::MB_ICONSTOP);
  }
  std::copy(bounds, bounds + levels + 1, upperBound);
  CountLevels();
  return true;
}

bool TNoksData::SaveLevelFile(const std::string& path) {
  std::string content = std::to_string(levelCount) + "\r\n";
  for (int i = 0; i <= Levels(); ++i) content += std::to_string(upperBound[i]) + "\r\n";
  // A write that fails (a full disk) is a failed save, not a success, and
  // leaves the old file as it was.
  const bool written = files_.ReplaceFile(path, content);
  if (!written) {
    messages_.MessageBox(core_texts::kLevelFileCannotCreate, core_texts::kLevelFileWriteCaption,
                         win::MB_OK | win::MB_ICONSTOP);
  }
  return written;
}
