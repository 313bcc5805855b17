// The main window started from a settings file holding extreme window values:
// every start shows the graph with its caption on the screen, the width
// mended as the main window reads it, and the distribution window sized by
// its font.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "dialogs/distribution_window.h"
#include "main_window_fixture.h"
#include "platform/api/system_metrics.h"

namespace {

// The height expected from every row, as no row changes the height.
constexpr int kGraphHeight = 480;
// Negative, so it can't be confused with a width that a row really expects.
constexpr float kFirstRun = -1.0f;  // the first-run width of the test's screen

// line counts from 1 in the settings file, text takes the place of that whole line, and
// windowWidth is the width the window must end up with.
struct TExtremeLine {
  const char* name;
  int line;
  const char* text;
  float windowWidth;
};

const TExtremeLine kExtremeLines[] = {
    {"WidthHuge", 4, "1e30", kFirstRun},
    {"WidthInfinite", 4, "inf", kFirstRun},
    {"WidthTwentyDigits", 4, "99999999999999999999", kFirstRun},
    {"WidthTenMillion", 4, "10000000", kFirstRun},
    {"WidthLargestKept", 4, "16384", 16384.0f},
    {"WidthZero", 4, "0", 640.0f},
    {"WidthNegative", 4, "-500", 640.0f},
    {"WidthNotANumber", 4, "nan", 640.0f},
    {"WidthLetters", 4, "abc", 640.0f},
    {"LeftFarOffTheScreen", 2, "100000", 924.0f},
    {"LeftSmallest", 2, "-2147483648", 924.0f},
    {"TopFarBelowTheScreen", 3, "99999999999", 924.0f},
    {"TopAboveTheScreen", 3, "-5000", 924.0f},
    {"DistributionTextWidthHuge", 7, "2147483647", 924.0f},
    {"DistributionTextWidthNegative", 7, "-2147483648", 924.0f},
    {"DistributionLineHeightHuge", 8, "2147483647", 924.0f},
    {"DistributionLineHeightZero", 8, "0", 924.0f},
};

// GoogleTest finds this by argument lookup and prints the row's name when a test fails.
void PrintTo(const TExtremeLine& c, std::ostream* out) { *out << c.name; }

class ExtremeSettings : public MainWindow, public testing::WithParamInterface<TExtremeLine> {
 protected:
  // The fixture's normal settings file with one line replaced.
  void WriteSettingsWithLine(int number, const std::string& value) {
    WriteNormalSettings();
    std::string text = *ReadWholeFile(SettingsPath());
    std::size_t start = 0;
    // Each pass steps over one line end, so number 4 takes three passes and number 1 none. The
    // file needs at least that many lines.
    for (int i = 1; i < number; ++i) start = text.find("\r\n", start) + 2;
    text.replace(start, text.find("\r\n", start) - start, value);
    ASSERT_TRUE(ReplaceFileContents(SettingsPath(), text));
  }
};

// Strict comparisons: rectangles that merely share an edge don't overlap, so a caption ending at y
// = 0 counts as off the screen.
bool Overlap(const win::TRect& a, const win::TRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST_P(ExtremeSettings, StartShowsTheGraphWithItsCaptionOnTheScreen) {
  const TExtremeLine& c = GetParam();
  WriteSettingsWithLine(c.line, c.text);
  clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
  Start();
  ASSERT_EQ(window->data->dataPresent, 1);
  const int screenWidth = win::GetSystemMetrics(win::SM_CXSCREEN);
  const win::TRect screen(0, 0, screenWidth, win::GetSystemMetrics(win::SM_CYSCREEN));
  const float width =
      c.windowWidth == kFirstRun ? FirstRunSettings(screenWidth, 0).windowWidth : c.windowWidth;
  EXPECT_EQ(window->windowWidth, width);

  const win::TRect frame = window->GetWindowRect();
  EXPECT_EQ(frame.Width(), static_cast<int>(width));
  EXPECT_EQ(frame.Height(), kGraphHeight);
  // Only the caption strip is tested; a window showing just its body would fail.
  EXPECT_TRUE(
      Overlap({frame.left, frame.top, frame.right, frame.top + win::kCaptionHeight}, screen))
      << frame.left << ',' << frame.top;
  // The stored position must be where the window really is, not the extreme value read from the
  // file.
  EXPECT_EQ(window->windowX, frame.left);
  EXPECT_EQ(window->windowY, frame.top);

  ASSERT_NE(window->subWin, nullptr);
  ASSERT_TRUE(window->subWin->IsWindow());
  const win::TRect distribution = window->subWin->GetWindowRect();
  EXPECT_EQ(distribution.Width(), window->subWin->textWidth + 20);
  // 980 is the largest text width checked below, 960, plus the 20 of the line above; the height
  // limit uses the largest line height, 28, giving 458.
  EXPECT_LE(distribution.Width(), 980);
  EXPECT_LE(distribution.Height(), 16 * 28 + 10);
  EXPECT_GE(window->subWinTextWidth, 120);
  EXPECT_LE(window->subWinTextWidth, 960);
  EXPECT_GE(window->subWinLineHeight, 13);
  EXPECT_LE(window->subWinLineHeight, 28);
}

INSTANTIATE_TEST_SUITE_P(SettingsFile, ExtremeSettings, testing::ValuesIn(kExtremeLines),
                         [](const testing::TestParamInfo<TExtremeLine>& info) {
                           // Becomes part of the test's name, so row names must be unique and hold
                           // only letters, digits and underscores.
                           return std::string(info.param.name);
                         });

}  // namespace
