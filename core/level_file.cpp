// Level files: the level count, then upperBound[0] to upperBound[levelCount],
// one decimal integer per line, CR LF line ends.
#include <optional>
#include <string>
#include <string_view>

#include "core/noks_data.h"
#include "core/numbers.h"
#include "core_texts.h"
#include "platform/base/windows_types.h"
#include "platform/ports/regular_file_reader.h"

namespace {

// A line is read into a 98-byte buffer: at most 97 characters at a time, so a
// longer line is read as several. CR LF counts as one LF, as a text-mode
// stream delivers it. nullopt at the end of the file.
constexpr std::size_t kLineReadLimit = 97;

std::optional<std::string> ReadLine(std::string_view& rest) {
  std::string line;
  while (line.size() < kLineReadLimit && !rest.empty()) {
    char c = rest.front();
    rest.remove_prefix(1);
    if (c == '\r' && !rest.empty() && rest.front() == '\n') {
      c = '\n';
      rest.remove_prefix(1);
    }
    line += c;
    if (c == '\n') break;
  }
  if (line.empty()) return std::nullopt;
  return line;
}

}  // namespace

bool TNoksData::LoadLevelFile(const std::string& path) {
  using namespace core_texts;
  auto refuse = [this](std::string_view text, unsigned icon) {
    messages_.MessageBox(text, kLevelFileDataCaption, win::MB_OK | icon);
    return false;
  };
  // Only a regular file is read; anything else cannot be opened. The lines
  // read never reach past the cap, so a longer file is cut there.
  const win::TFileRead file = reader_.ReadFile(path, win::kLevelFileCap, true);
  if (file.status != win::TFileReadStatus::kOk) {
    messages_.MessageBox(kLevelFileCannotOpen, kLevelFileReadCaption,
                         win::MB_OK | win::MB_ICONSTOP);
    return false;
  }
  std::string_view rest = file.bytes;
  std::optional<std::string> line = ReadLine(rest);
  if (!line) return refuse(kLevelFileInvalid, win::MB_ICONSTOP);
  if (LeadingIntValue(*line) != levelCount) {
    return refuse(FormatInts(kLevelFileCountDiffers, {levelCount}), win::MB_ICONEXCLAMATION);
  }
  const int levels = Levels();
  int bounds[kLevelSlots] = {};
  for (int i = 0; i <= levels; ++i) {
    line = ReadLine(rest);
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
