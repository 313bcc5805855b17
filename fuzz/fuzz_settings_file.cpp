// Arbitrary bytes as the settings file, read as the program reads it at
// start, and once more behind the program's title line, so that inputs
// without the title reach the values too. A file is a first run exactly when
// its first line is not the title or it has fewer than 24 lines. What is
// read keeps the level count at 5 or 10 and the cursor set and era at 0 to 2;
// mended for a screen, the window sizes lie within the ranges a window can
// take and a size already within them is kept. Written and read again, the
// mended values come back as they were (the width rounded to a whole number,
// line 31 as the folder of line 26 when that has one), and writing them once
// more gives the same bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/settings_file.h"
#include "core_texts.h"

namespace {

constexpr std::string_view kTitle = core_texts::kProgramTitle;

// The screens the mend is tried against: the smallest, a usual one, and one
// whose first-run width is the largest width kept.
constexpr int kScreens[][2] = {{640, 480}, {1920, 1080}, {16484, 4096}};

void Check(bool condition) {
  if (!condition) std::abort();
}

// As the file is read: lines end at LF, a last line without LF counts when
// it holds something, the first line ends at its first CR.
bool IsSettingsFile(std::string_view bytes) {
  std::size_t lines = 0;
  for (char c : bytes) lines += c == '\n' ? 1 : 0;
  if (!bytes.empty() && bytes.back() != '\n') ++lines;
  std::string_view first = bytes.substr(0, bytes.find('\n'));
  return lines >= 24 && first.substr(0, first.find('\r')) == kTitle;
}

void CheckRead(const TSettingsValues& v) {
  Check(v.levelCount == 5 || v.levelCount == 10);
  Check(v.cursorSet >= 0 && v.cursorSet <= 2);
  Check(v.era >= 0 && v.era <= 2);
  for (const std::string* text : {&v.userName, &v.levelFilePath, &v.calculatorPath}) {
    Check(text->find_first_of("\r\n") == std::string::npos);
  }
  Check(v.levelFilePath != "null");
}

void CheckMended(const TSettingsValues& read, const TSettingsValues& v) {
  Check(std::isfinite(v.windowWidth) && v.windowWidth >= 640.0f && v.windowWidth <= 16384.0f);
  Check(v.subWinTextWidth >= 120 && v.subWinTextWidth <= 960);
  Check(v.subWinLineHeight >= 13 && v.subWinLineHeight <= 28);
  if (read.windowWidth >= 640.0f && read.windowWidth <= 16384.0f) {
    Check(v.windowWidth == read.windowWidth);
  }
  if (read.subWinTextWidth >= 120 && read.subWinTextWidth <= 960) {
    Check(v.subWinTextWidth == read.subWinTextWidth);
  }
  if (read.subWinLineHeight >= 13 && read.subWinLineHeight <= 28) {
    Check(v.subWinLineHeight == read.subWinLineHeight);
  }
}

bool SameIntegers(const TSettingsValues& a, const TSettingsValues& b) {
  for (int k = 0; k < 4; ++k) {
    if (a.percent5[k] != b.percent5[k]) return false;
  }
  for (int k = 0; k < 9; ++k) {
    if (a.percent10[k] != b.percent10[k]) return false;
  }
  return a.windowX == b.windowX && a.windowY == b.windowY && a.subWinX == b.subWinX &&
         a.subWinY == b.subWinY && a.subWinTextWidth == b.subWinTextWidth &&
         a.subWinLineHeight == b.subWinLineHeight && a.emptyLowLevels == b.emptyLowLevels &&
         a.levelCount == b.levelCount && a.cursorSet == b.cursorSet && a.era == b.era &&
         a.internetLink == b.internetLink;
}

void CheckRoundTrip(const TSettingsValues& v) {
  const std::string written = FormatSettings(v, kTitle);
  const std::optional<TSettingsValues> back = ParseSettings(written, kTitle);
  Check(back.has_value());
  Check(SameIntegers(*back, v));
  Check(std::fabs(back->windowWidth - v.windowWidth) <= 0.5f);
  Check(std::nearbyint(back->windowWidth) == back->windowWidth);
  Check(back->userName == v.userName && back->levelFilePath == v.levelFilePath &&
        back->calculatorPath == v.calculatorPath);
  Check(back->paperSize == v.paperSize.value_or(0));
  Check(back->orientation == v.orientation.value_or(0));
  const std::string folder = FolderOf(v.levelFilePath);
  Check(back->levelFileDir == (folder.empty() ? v.levelFileDir : folder));
  Check(FormatSettings(*back, kTitle) == written);
}

void ReadAsSettings(std::string_view bytes) {
  const std::optional<TSettingsValues> read = ParseSettings(bytes, kTitle);
  Check(read.has_value() == IsSettingsFile(bytes));
  if (!read) return;
  CheckRead(*read);
  for (const auto& screen : kScreens) {
    TSettingsValues mended = *read;
    MendWindowSizes(mended, FirstRunSettings(screen[0], screen[1]));
    CheckMended(*read, mended);
    CheckRoundTrip(mended);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);
  ReadAsSettings(input);
  ReadAsSettings(std::string(kTitle) + "\r\n" + std::string(input));
  return 0;
}
