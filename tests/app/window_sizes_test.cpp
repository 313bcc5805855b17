// Window sizes in the settings file that no window can take: each is read
// and mended as the main window takes it, with the first-run values of a
// 1024 × 768 screen to fall back on.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/settings_file.h"
#include "core_texts.h"

namespace {

// Writes a valid settings text, swaps one line for a bad or borderline value, then runs it through
// ParseSettings and MendWindowSizes in that order. Each row expects all three sizes back, so a
// mend that disturbs a neighbouring size fails too. Parsing has to accept the odd value, since
// mending works on the parsed settings.
const std::string_view kTitle = core_texts::kProgramTitle;
constexpr float kFirstRunWidth = 924.0f;  // a 1024-pixel screen less 100
constexpr int kFirstRunTextWidth = 240;
constexpr int kFirstRunLineHeight = 13;

struct TStoredSize {
  const char* name;
  int line;
  const char* text;
  float windowWidth;
  int textWidth;
  int lineHeight;
};

// A normal file of this program with line `number` replaced by `value`.
std::string FileWithLine(int number, const std::string& value) {
  // The three sizes set here differ from the first-run ones (1000 against 924, 280 against 240, 14
  // against 13), so a fallback can be told from a value left alone.
  TSettingsValues v = FirstRunSettings(1024, 768);
  v.windowWidth = 1000.0f;
  v.subWinTextWidth = 280;
  v.subWinLineHeight = 14;
  std::string text = FormatSettings(v, kTitle);
  std::size_t start = 0;
  for (int i = 1; i < number; ++i) start = text.find("\r\n", start) + 2;
  // The line end itself stays, so even an empty value leaves the later lines at their numbers.
  return text.replace(start, text.find("\r\n", start) - start, value);
}

void PrintTo(const TStoredSize& c, std::ostream* out) { *out << c.name; }

class StoredWindowSize : public testing::TestWithParam<TStoredSize> {};

TEST_P(StoredWindowSize, ReadsAsASizeAWindowCanTake) {
  const TStoredSize& c = GetParam();
  std::optional<TSettingsValues> v = ParseSettings(FileWithLine(c.line, c.text), kTitle);
  ASSERT_TRUE(v);
  MendWindowSizes(*v, FirstRunSettings(1024, 768));
  // Exact comparison is fine, as these whole numbers fit a float exactly. A NaN left unmended
  // would fail here, being equal to nothing.
  EXPECT_EQ(v->windowWidth, c.windowWidth);
  EXPECT_EQ(v->subWinTextWidth, c.textWidth);
  EXPECT_EQ(v->subWinLineHeight, c.lineHeight);
}

// Too large falls back to the first-run value, too small rises to the lower limit: 16385 gives 924
// but 639 gives 640. Text that is no number counts as too small, while minus infinity takes the
// first-run width. For line heights the lower limit and the first-run value are both 13.
const TStoredSize kStoredSizes[] = {
    {"WidthHuge", 4, "1e30", kFirstRunWidth, 280, 14},
    {"WidthInfinite", 4, "inf", kFirstRunWidth, 280, 14},
    {"WidthMinusInfinite", 4, "-inf", kFirstRunWidth, 280, 14},
    {"WidthTwentyDigits", 4, "99999999999999999999", kFirstRunWidth, 280, 14},
    {"WidthTenMillion", 4, "10000000", kFirstRunWidth, 280, 14},
    {"WidthJustAboveTheLargest", 4, "16385", kFirstRunWidth, 280, 14},
    {"WidthLargestKept", 4, "16384", 16384.0f, 280, 14},
    {"WidthOfAWideMonitorKept", 4, "3740", 3740.0f, 280, 14},
    {"WidthNarrowestKept", 4, "640", 640.0f, 280, 14},
    {"WidthJustBelowTheNarrowest", 4, "639", 640.0f, 280, 14},
    {"WidthZero", 4, "0", 640.0f, 280, 14},
    {"WidthNegative", 4, "-500", 640.0f, 280, 14},
    {"WidthNotANumber", 4, "nan", 640.0f, 280, 14},
    {"WidthLetters", 4, "abc", 640.0f, 280, 14},
    {"WidthEmpty", 4, "", 640.0f, 280, 14},
    {"TextWidthHuge", 7, "2147483647", 1000.0f, kFirstRunTextWidth, 14},
    {"TextWidthJustAboveTheRange", 7, "961", 1000.0f, kFirstRunTextWidth, 14},
    {"TextWidthWidestKept", 7, "960", 1000.0f, 960, 14},
    {"TextWidthNarrowestKept", 7, "120", 1000.0f, 120, 14},
    {"TextWidthZero", 7, "0", 1000.0f, 120, 14},
    {"TextWidthNegative", 7, "-2147483648", 1000.0f, 120, 14},
    {"LineHeightHuge", 8, "99999999999", 1000.0f, 280, kFirstRunLineHeight},
    {"LineHeightJustAboveTheRange", 8, "29", 1000.0f, 280, kFirstRunLineHeight},
    {"LineHeightTallestKept", 8, "28", 1000.0f, 280, 28},
    {"LineHeightFirstRunKept", 8, "13", 1000.0f, 280, 13},
    {"LineHeightZero", 8, "0", 1000.0f, 280, 13},
    {"LineHeightNegative", 8, "-7", 1000.0f, 280, 13},
};

INSTANTIATE_TEST_SUITE_P(Extremes, StoredWindowSize, testing::ValuesIn(kStoredSizes),
                         [](const testing::TestParamInfo<TStoredSize>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
