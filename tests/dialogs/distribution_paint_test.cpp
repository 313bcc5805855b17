/*
 * Checks the painting of the distribution window pixel by pixel. A fixture opens the window for
 * one sheet of counts and works out the colour each pixel should have from the text's ink, the
 * band, the bar and a colour table; the tests then compare this with the window's real surface.
 * The drag tests take the surface before a posted boundary message as their reference, deliver the
 * message and expect only the two levels beside the boundary to change. Text width and line height
 * are read from the window after it has been shown, and all expected positions follow from them.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <array>

#include "case_names.h"
#include "dialogs/distribution_lines.h"
#include "dialogs/distribution_window.h"
#include "owner_recorder.h"
#include "platform/api/dc.h"
#include "platform/qt/window_host.h"
#include "window_ink.h"

namespace {

using case_names::PrintTo;

// Written with full alpha, because QImage::pixel returns the alpha byte as well and the comparison
// is exact.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;

// The colour table, entry k: bar and band.
constexpr std::array<std::array<QRgb, 2>, 10> kColors{{
    {qRgb(255, 95, 95), qRgb(255, 215, 223)},
    {qRgb(255, 127, 127), qRgb(255, 223, 223)},
    {qRgb(255, 159, 127), qRgb(255, 231, 223)},
    {qRgb(255, 191, 127), qRgb(255, 239, 223)},
    {qRgb(255, 223, 127), qRgb(255, 247, 223)},
    {qRgb(255, 255, 127), qRgb(255, 255, 223)},
    {qRgb(223, 255, 127), qRgb(247, 255, 223)},
    {qRgb(191, 255, 127), qRgb(239, 255, 223)},
    {qRgb(159, 255, 127), qRgb(231, 255, 223)},
    {qRgb(127, 255, 127), qRgb(223, 255, 223)},
}};
constexpr int kTenLevelEntries[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
// Five levels take every second entry of the table, so level 3 of five has entry 5. Both lists are
// indexed by level - 1.
constexpr int kFiveLevelEntries[] = {1, 3, 5, 7, 9};

// Entry 0 of counts holds the rows that are not evaluated, class separators among them; levels
// start at entry 1. The arrays have room for ten levels, and entries not given are zero.
struct TSheet {
  const char* name;
  int levels;
  int upper[11];
  int counts[11];
  double rawTotalSum;
  int classCount;
};

const TSheet kSheets[] = {
    {"TenLevels",
     10,
     {-1, 20, 30, 40, 50, 60, 70, 80, 85, 90, 100},
     {2, 1, 0, 3, 5, 8, 6, 4, 2, 0, 1},
     1650.0,
     1},
    {"FiveLevels", 5, {-1, 30, 50, 70, 85, 100}, {1, 2, 6, 9, 0, 3}, 1234.0, 1},
    {"OneLevelHoldsAll", 5, {-1, 30, 50, 70, 85, 100}, {2, 0, 0, 7, 0, 0}, 420.0, 2},
    {"NoStudent", 10, {-1, 20, 30, 40, 50, 60, 70, 80, 85, 90, 100}, {3}, 0.0, 1},
};

// Starts at 1 to leave out the rows without an evaluation. The TenLevels sheet gives 30.
float EvaluatedCount(const TSheet& sheet) {
  float evaluated = 0.0f;
  for (int i = 1; i <= sheet.levels; ++i) evaluated += static_cast<float>(sheet.counts[i]);
  return evaluated;
}

class DistributionSurface : public testing::Test {
 protected:
  // Only a pointer to the sheet is kept, so the sheet must outlive the fixture, as the static
  // table and the test parameters do.
  void Open(const TSheet& sheet) {
    sheet_ = &sheet;
    CreateAndShow(owner);
    window = new TNoksSubWin(&owner, DistributionCaption(sheet.levels, 100.0f),
                             {.upperBound = sheet.upper,
                              .headcount = sheet.counts,
                              .levelCount = sheet.levels,
                              .rawTotalSum = sheet.rawTotalSum,
                              .classCount = sheet.classCount,
                              .x = 100,
                              .y = 50,
                              .textWidth = 240,
                              .lineHeight = 13});
    CreateAndShow(*window);
    // Read only now, because the window replaces the 240 by 13 it was given with the measured size
    // of its own line.
    W = window->textWidth;
    H = window->lineHeight;
  }
  const TSheet& Sheet() const { return *sheet_; }
  QImage Surface() const { return win::ClientSurface(window->GetHandle()); }
  // The highest level stands on top: of ten levels, level 10 is row 0 and level 1 is row 9.
  int Row(int level) const { return Sheet().levels - level; }
  int CellTop(int level) const { return Row(level) * H + 5; }

  // What the design puts at a pixel of a level's text cell: the text in
  // black over the band (left 50 to W − 30, rows top + 6 to next top + 4)
  // and the bar in it.
  QRgb LevelPixel(int level, const QImage& ink, int x, int y) const {
    // Text is tested first because it lies over both band and bar. The ink image starts at the
    // text's left edge, 5 pixels into the window.
    if (IsInk(ink, x - 5, y - CellTop(level))) return kBlack;
    const int r = Row(level);
    // The band is two rows lower in height than the cell: the first and the last pixel row of each
    // cell stay white, which separates neighbouring bands.
    const bool inBand = x >= 50 && x < W - 30 && y >= r * H + 6 && y < r * H + H + 4;
    if (!inBand) return kWhite;
    const int entry =
        Sheet().levels == 10 ? kTenLevelEntries[level - 1] : kFiveLevelEntries[level - 1];
    const int count = Sheet().counts[level];
    // The bar's share of the band is the level's share of the evaluated students, and the cast
    // drops the fraction. With a W of 240, 8 students of 30 give 160 * 8 / 30 + 50 = 92.67, so the
    // bar covers columns 50 to 91.
    const int barRight =
        static_cast<int>(static_cast<float>((W - 80) * count) / EvaluatedCount(Sheet()) + 50.0);
    return count > 0 && x < barRight ? kColors[entry][0] : kColors[entry][1];
  }

  TOwnerRecorder owner;
  TNoksSubWin* window = nullptr;
  int W = 0, H = 0;

 private:
  const TSheet* sheet_ = nullptr;
};

// The shared fixture itself has no parameter, so plain TEST_F cases can open a sheet of their own
// choice while this class opens the one from the table.
class DistributionPaint : public DistributionSurface, public testing::WithParamInterface<TSheet> {
 protected:
  void SetUp() override { Open(GetParam()); }
};

}  // namespace

TEST_P(DistributionPaint, EachLevelIsItsTextOverItsBandAndBar) {
  const TSheet& sheet = Sheet();
  const QImage surface = Surface();
  for (int level = sheet.levels; level >= 1; --level) {
    const QImage ink = TextInk(LevelLine(level, sheet.upper, sheet.counts));
    // Wrong pixels are counted and reported once per level; an expectation for each pixel could
    // flood the output with thousands of failures.
    int wrong = 0;
    for (int y = CellTop(level); y < CellTop(level) + H; ++y) {
      // The loop runs over the full width, so stray paint left or right of the band is found too.
      for (int x = 0; x < surface.width(); ++x) {
        if (surface.pixel(x, y) != LevelPixel(level, ink, x, y)) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << "level " << level;
  }
}

// Level 3 of five holds all seven evaluated students: its bar ends where
// the band does, at W − 30.
TEST_F(DistributionSurface, ALevelHoldingEveryoneFillsItsBand) {
  Open(kSheets[2]);
  const QImage surface = Surface();
  const QImage ink = TextInk(LevelLine(3, Sheet().upper, Sheet().counts));
  const QRgb bar = kColors[5][0];
  int barPixels = 0, otherPixels = 0;
  for (int y = Row(3) * H + 6; y < Row(3) * H + H + 4; ++y) {
    for (int x = 50; x < W - 30; ++x) {
      // Pixels of the text are black with or without a bar, so they say nothing about where it
      // ends.
      if (IsInk(ink, x - 5, y - CellTop(3))) continue;
      ++(surface.pixel(x, y) == bar ? barPixels : otherPixels);
    }
    // Column W - 30 is the first one beyond the band; in the ink's coordinates, which start at 5,
    // it is W - 35.
    if (!IsInk(ink, W - 35, y - CellTop(3))) {
      EXPECT_EQ(surface.pixel(W - 30, y), kWhite) << "row " << y;
    }
  }
  // Guards the check below, which would also hold if no pixel had been looked at.
  EXPECT_GT(barPixels, 0);
  EXPECT_EQ(otherPixels, 0);
}

TEST_P(DistributionPaint, SummaryLinesInTheirColoursUnderTheSeparator) {
  const TSheet& sheet = Sheet();
  const int n = sheet.levels;
  const QImage surface = Surface();
  // With ten levels and a line height of 14 the separator lies at 150, and the first summary line
  // starts 5 pixels lower.
  const int lineY = n * H + 10;
  EXPECT_EQ(surface.pixel(0, lineY), kBlack);
  EXPECT_EQ(surface.pixel(W + 9, lineY), kBlack);
  EXPECT_EQ(surface.pixel(W + 10, lineY), kWhite) << "the end point is not painted";

  const TSummaryLines lines = SummaryLines(sheet.counts, n, EvaluatedCount(sheet),
                                           sheet.rawTotalSum, sheet.counts[0] - sheet.classCount);
  const struct {
    // A reference into lines, which must therefore stay alive as long as this table.
    const std::string& text;
    QRgb color;
  } summary[] = {{lines.evaluations, qRgb(0, 0, 255)},
                 {lines.rawTotals, qRgb(0, 128, 0)},
                 {lines.lacking, qRgb(128, 0, 0)}};
  for (int k = 0; k < 3; ++k) {
    const QImage ink = TextInk(summary[k].text);
    const int top = (n + k) * H + 15;
    int wrong = 0;
    for (int y = top; y < top + H; ++y) {
      for (int x = 0; x < surface.width(); ++x) {
        const QRgb expected = IsInk(ink, x - 15, y - top) ? summary[k].color : kWhite;
        if (surface.pixel(x, y) != expected) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << "summary line " << k + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(Sheets, DistributionPaint, testing::ValuesIn(kSheets),
                         case_names::ByName());

namespace {

// The boundary is the index of the upper bound being dragged, so it touches that level and the
// next one. trailingSpaces is the number of ideographic spaces expected at the end of the lower
// level's text.
struct TDragCase {
  const char* name;
  int boundary;
  int value;
  int trailingSpaces;
};

class DragFeedback : public DistributionSurface, public testing::WithParamInterface<TDragCase> {
 protected:
  void SetUp() override { Open(kSheets[0]); }

  // The left part of a level's cell that the feedback text covers.
  void ExpectFeedback(const QImage& before, int level, const std::string& text) {
    const QImage surface = Surface();
    const QImage ink = TextInk(text);
    // The text with its trailing spaces can be wider than the window, so its box is cut at the
    // right edge.
    const int right = std::min(5 + ink.width(), surface.width());
    int wrong = 0;
    for (int y = CellTop(level); y < CellTop(level) + H; ++y) {
      for (int x = 0; x < surface.width(); ++x) {
        const bool covered = x >= 5 && x < right;
        // Inside the box the old band and bar must be gone, replaced by red ink on white; outside
        // it each pixel must be as it was before the drag.
        const QRgb expected = !covered                                ? before.pixel(x, y)
                              : IsInk(ink, x - 5, y - CellTop(level)) ? kRed
                                                                      : kWhite;
        if (surface.pixel(x, y) != expected) ++wrong;
      }
    }
    EXPECT_EQ(wrong, 0) << "level " << level;
  }

  static constexpr QRgb kRed = 0xFFFF0000;
};

}  // namespace

// The trailing ideographic spaces reach over what the old, longer-looking
// line left: the band beyond the text turns white.
TEST_P(DragFeedback, RewritesTheTwoLevelsInRedOnWhite) {
  const TDragCase& drag = GetParam();
  const QImage before = Surface();
  // The new value goes into the window's own array first, since the message carries only the index
  // of the boundary.
  window->upperBound[drag.boundary] = drag.value;
  ASSERT_TRUE(window->PostMessage(subwin::kBoundaryDragged, drag.boundary, 0));
  EXPECT_EQ(Surface(), before) << "the message is handled from the queue";
  DeliverPosted();

  const TFeedbackLines lines = FeedbackLines(drag.boundary, window->upperBound);
  std::string bare = lines.below;
  // An ideographic space takes two bytes in CP932, 0x81 0x40, so 9 spaces are 18 bytes to cut off.
  bare.resize(bare.size() - 2 * static_cast<std::size_t>(drag.trailingSpaces));
  std::string spaces;
  for (int k = 0; k < drag.trailingSpaces; ++k) spaces += "\x81\x40";
  ASSERT_EQ(lines.below.substr(bare.size()), spaces);
  const int bareRight = 5 + TextInk(bare).width();
  const int cellMiddle = CellTop(drag.boundary) + H / 2;
  // Shows that the spot was coloured before the drag; without this, finding it white afterwards
  // would prove nothing.
  EXPECT_NE(before.pixel(bareRight + 2, cellMiddle), kWhite)
      << "the band lay beyond the bare text before";
  EXPECT_EQ(Surface().pixel(bareRight + 2, cellMiddle), kWhite);

  // A drag of boundary 3 rewrites level 3 with the text below the boundary and level 4 with the
  // text above it.
  ExpectFeedback(before, drag.boundary, lines.below);
  ExpectFeedback(before, drag.boundary + 1, lines.above);
  const QImage after = Surface();
  for (int level = 1; level <= 10; ++level) {
    if (level == drag.boundary || level == drag.boundary + 1) continue;
    EXPECT_EQ(after.copy(0, CellTop(level), after.width(), H),
              before.copy(0, CellTop(level), before.width(), H))
        << "level " << level << " keeps its old line";
  }
}

INSTANTIATE_TEST_SUITE_P(Drags, DragFeedback,
                         testing::Values(TDragCase{"Range", 3, 35, 9},
                                         TDragCase{"LevelEmptied", 3, -1, 10}),
                         case_names::ByName());

TEST_F(DistributionSurface, ABoundaryOutsideTheLevelsDrawsNothing) {
  Open(kSheets[1]);
  const QImage before = Surface();
  // Five levels have boundaries 1 to 4 between them: 0 has no level below it, and 5 and 10 have
  // none above.
  for (win::WPARAM boundary : {0ul, 5ul, 10ul}) {
    window->PostMessage(subwin::kBoundaryDragged, boundary, 0);
  }
  DeliverPosted();
  EXPECT_EQ(Surface(), before);
}
