/*
 * Turns the bytes of a settings file into a TSettingsValues and back, with a line's position as
 * its only key. FormatSettings writes the lines in the order in which ParseSettings numbers them,
 * so a change to one needs its match in the other. ParseSettings itself replaces an unusable level
 * count, cursor set or era; window sizes wait for MendWindowSizes, which needs the first-run
 * values for the current screen.
 */
#include "settings_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/level_scale.h"
#include "core/numbers.h"

namespace {

constexpr int kLinesBeforeOptional = 24;  // lines 25 to 32 may be missing
constexpr const char* kNoPath = "null";

constexpr float kMinWindowWidth = 640.0f;
constexpr float kMaxWindowWidth = 16384.0f;
// The template line measures about 270 × 14 in the 14-pixel font, 240 × 13
// on a first run; these bounds leave room for any font it may fall back to.
constexpr int kMinTextWidth = 120;
constexpr int kMaxTextWidth = 960;
constexpr int kMinLineHeight = 13;
constexpr int kMaxLineHeight = 28;

// The file's lines, each cut at its first CR or LF. The last line counts only
// when it holds something.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
  // The views point into `bytes`, which must outlive them.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t lf = bytes.find('\n', start);
    std::string_view line = bytes.substr(start, lf == std::string_view::npos ? lf : lf - start);
    // Blank lines are kept, since dropping one would shift the number of every line after it.
    lines.push_back(line.substr(0, line.find('\r')));
    if (lf == std::string_view::npos) break;
    start = lf + 1;
  }
  return lines;
}

// As strtod: leading blanks, an optional sign, digits, a fraction, an
// exponent; 0 when there is no number.
float LeadingFloatValue(std::string_view text) {
  std::size_t pos = text.find_first_not_of(" \t\v\f");
  if (pos == std::string_view::npos) return 0.0f;
  bool negative = text[pos] == '-';
  // The sign is taken by hand because from_chars does not accept a leading "+".
  if (text[pos] == '+' || text[pos] == '-') ++pos;
  double value = 0.0;
  auto [end, ec] = std::from_chars(text.data() + pos, text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) value = HUGE_VAL;
  // from_chars also accepts the word "nan", which counts as no number here.
  if (end == text.data() + pos || std::isnan(value)) return 0.0f;
  return ToFloat(negative ? -value : value);
}

std::int16_t ShortValue(std::string_view text) {
  return static_cast<std::int16_t>(LeadingIntValue(text));
}

void AppendLine(std::string& out, std::string_view value) {
  out.append(value);
  out += "\r\n";
}

void AppendLine(std::string& out, int value) { AppendLine(out, std::to_string(value)); }

// The largest float has 39 digits, so the buffer holds any value with its sign.
std::string WholeNumber(float value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
  return buffer;
}

}  // namespace

std::optional<TSettingsValues> ParseSettings(std::string_view bytes, std::string_view title) {
  std::vector<std::string_view> lines = SplitLines(bytes);
  if (lines.size() < kLinesBeforeOptional || lines[0] != title) return std::nullopt;
  auto line = [&lines](std::size_t number) { return lines[number - 1]; };
  auto present = [&lines](std::size_t number) { return number <= lines.size(); };
  auto integer = [&](std::size_t number) { return LeadingIntValue(line(number)); };

  TSettingsValues v;
  v.windowX = integer(2);
  v.windowY = integer(3);
  v.windowWidth = LeadingFloatValue(line(4));
  v.subWinX = integer(5);
  v.subWinY = integer(6);
  v.subWinTextWidth = integer(7);
  v.subWinLineHeight = integer(8);
  v.emptyLowLevels = integer(9);
  v.userName = std::string(line(10));
  v.levelCount = integer(11);
  for (int k = 0; k < 4; ++k) v.percent5[k] = integer(12 + k);
  for (int k = 0; k < 9; ++k) v.percent10[k] = integer(16 + k);
  // From line 25 on, a missing line leaves its default and so do all after it.
  if (present(25)) v.cursorSet = integer(25);
  if (present(26) && line(26) != kNoPath) v.levelFilePath = std::string(line(26));
  if (present(27)) v.internetLink = integer(27) != 0;
  if (present(28)) v.calculatorPath = std::string(line(28));
  if (present(29)) v.paperSize = ShortValue(line(29));
  if (present(30)) v.orientation = ShortValue(line(30));
  if (present(31)) v.levelFileDir = std::string(line(31));
  if (present(32)) v.era = integer(32);
  // Values the tables cannot take fall back to what a missing line gives.
  if (!IsScaleLevelCount(v.levelCount)) v.levelCount = 10;
  // The cursor set and the era each have three choices, 0 to 2.
  if (v.cursorSet < 0 || v.cursorSet > 2) v.cursorSet = 0;
  if (v.era < 0 || v.era > 2) v.era = 0;
  return v;
}

std::string FormatSettings(const TSettingsValues& v, std::string_view title) {
  std::string out;
  AppendLine(out, title);
  for (int value : {v.windowX, v.windowY}) AppendLine(out, value);
  AppendLine(out, WholeNumber(v.windowWidth));
  for (int value :
       {v.subWinX, v.subWinY, v.subWinTextWidth, v.subWinLineHeight, v.emptyLowLevels}) {
    AppendLine(out, value);
  }
  AppendLine(out, v.userName);
  AppendLine(out, v.levelCount);
  for (int value : v.percent5) AppendLine(out, value);
  for (int value : v.percent10) AppendLine(out, value);
  AppendLine(out, v.cursorSet);
  AppendLine(out, v.levelFilePath.empty() ? std::string_view(kNoPath) : v.levelFilePath);
  AppendLine(out, v.internetLink ? 1 : 0);
  AppendLine(out, v.calculatorPath);
  AppendLine(out, v.paperSize.value_or(0));
  AppendLine(out, v.orientation.value_or(0));
  // "levels/a.txt" gives "levels/"; an empty path or a bare file name gives no folder, and the
  // remembered one is written instead.
  std::string folder = FolderOf(v.levelFilePath);
  AppendLine(out, folder.empty() ? v.levelFileDir : folder);
  AppendLine(out, v.era);
  return out;
}

void MendWindowSizes(TSettingsValues& v, const TSettingsValues& firstRun) {
  // NaN compares false with both bounds, so it would pass as a good width without the isfinite
  // test.
  if (!std::isfinite(v.windowWidth) || v.windowWidth > kMaxWindowWidth) {
    v.windowWidth = firstRun.windowWidth;
  } else if (v.windowWidth < kMinWindowWidth) {
    v.windowWidth = kMinWindowWidth;
  }
  // A value above the range takes the fallback, and one below it is raised to the least. With a
  // fallback of 240, a text width of 2000 becomes 240 and one of 50 becomes 120.
  auto mend = [](int& value, int least, int most, int fallback) {
    if (value > most) value = fallback;
    value = std::max(value, least);
  };
  mend(v.subWinTextWidth, kMinTextWidth, kMaxTextWidth, firstRun.subWinTextWidth);
  mend(v.subWinLineHeight, kMinLineHeight, kMaxLineHeight, firstRun.subWinLineHeight);
}

// A 1920 × 1080 screen gives a window at 50, 550 that is 1820 wide, with the distribution window
// at 1630, 50. At 640 × 480 the main window sits at 0, 0 and is 640 wide.
TSettingsValues FirstRunSettings(int screenWidth, int screenHeight) {
  TSettingsValues v;
  // The era and the cursor set differ on purpose from the struct's defaults, which stand for lines
  // missing from an existing file.
  v.era = 1;
  v.calculatorPath = kFirstRunCalculator;
  v.windowX = screenWidth <= 640 ? 0 : 50;
  v.windowY = std::max(screenHeight - 530, 0);
  v.windowWidth = static_cast<float>(std::max(screenWidth - 100, 640));
  v.subWinX = screenWidth - 290;
  v.subWinY = 50;
  v.subWinTextWidth = 240;
  v.subWinLineHeight = 13;
  v.cursorSet = 2;
  return v;
}

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}
