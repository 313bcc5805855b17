/*
 * Compares the text builders behind the distribution window with fixed strings, without opening a
 * window. Expected text passes through Cp932 first, because the builders return code page 932
 * bytes. The arrays are indexed by level: a level runs from its own upper bound down to the bound
 * below it plus one, and entry 0 holds -1 so that level 1 starts at zero. The feedback tests copy
 * the bounds and move one of them, as a drag would, before asking for the two neighbouring lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "dialogs/distribution_lines.h"
#include "dialogs/distribution_window.h"
#include "owner_recorder.h"

namespace {

// Ten levels of a 100-point sheet: the bounds, and the head counts with
// entry 0 holding one class separator and one student without a level.
constexpr int kUpper[11] = {-1, 20, 30, 40, 50, 60, 70, 80, 85, 90, 100};
// Levels 1 to 10 hold 30 students, and level times count adds up to 160, the figures the first
// summary case expects. Entry 0 stays out of both sums.
constexpr int kCounts[11] = {2, 1, 0, 3, 5, 8, 6, 4, 2, 0, 1};

// The ideographic space is the byte pair 0x81 0x40 in code page 932, so the result is 2 * count
// bytes long.
std::string IdeographicSpaces(int count) {
  std::string spaces;
  for (int i = 0; i < count; ++i) spaces += "\x81\x40";
  return spaces;
}

int TrailingIdeographicSpaces(const std::string& text) {
  int count = 0;
  // Steps back one two-byte space at a time. The size test comes first, so end - 2 cannot wrap
  // below zero on empty or one-byte text.
  for (std::size_t end = text.size(); end >= 2 && text.compare(end - 2, 2, "\x81\x40") == 0;
       end -= 2) {
    ++count;
  }
  return count;
}

}  // namespace

TEST(LevelLines, ShowRangeAndCountOrThatNobodyIsThere) {
  struct TCase {
    const char* name;
    int level;
    const char* expected;
  };
  // The lower figure is the bound below plus one: level 10 runs from 100 to 90 + 1 = 91, and level
  // 1 from 20 to -1 + 1 = 0. A count of zero replaces the range with the sentence that nobody is
  // there. Level numbers are padded to two columns, bounds and counts to three.
  const TCase cases[] = {
      {"top level reaches the full mark", 10, "10 は、100 から  91 までで、  1 人です。"},
      {"empty level", 9, " 9 の生徒は、いません。"},
      {"middle level", 5, " 5 は、 60 から  51 までで、  8 人です。"},
      {"lowest level starts at zero", 1, " 1 は、 20 から   0 までで、  1 人です。"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(LevelLine(c.level, kUpper, kCounts), Cp932(c.expected)) << c.name;
  }
}

TEST(LevelLines, CoincidingBoundsShowTheSharedBoundAsLowest) {
  const int upper[6] = {-1, 10, 50, 50, 70, 100};
  const int counts[6] = {0, 1, 2, 3, 4, 5};
  // Bound below plus one would give 51, above the level's own bound of 50, so the line shows 50 on
  // both sides.
  EXPECT_EQ(LevelLine(3, upper, counts), Cp932(" 3 は、 50 から  50 までで、  3 人です。"));
}

// Boundary b is the upper bound of level b and the floor of level b + 1, so one drag changes two
// lines. Unlike a level line, feedback calls a level empty as soon as its upper bound is not above
// the bound below it.
TEST(FeedbackLines, RewriteBothLevelsNextToTheDraggedBoundary) {
  struct TCase {
    const char* name;
    int boundary;
    int value;
    const char* below;
    const char* above;
  };
  // With boundary 3 at 35, level 3 runs from 35 to 30 + 1 and level 4 from 50 to 35 + 1. At 60 it
  // has passed level 4's bound of 50, so level 4 is empty while level 3 reaches from 60 down to
  // 31.
  const TCase cases[] = {
      {"moved within its neighbours", 3, 35, " 3 を、 35 から  31 にします。",
       " 4 を、 50 から  36 にします。"},
      {"dragged left of the axis", 3, -1, " 3 の生徒はいなくなります。",
       " 4 を、 50 から   0 にします。"},
      {"onto the bound below", 3, 30, " 3 の生徒はいなくなります。",
       " 4 を、 50 から  31 にします。"},
      {"past the bound above", 3, 60, " 3 を、 60 から  31 にします。",
       " 4 の生徒はいなくなります。"},
      {"top boundary onto the full mark", 9, 100, " 9 を、100 から  86 にします。",
       "10 の生徒はいなくなります。"},
  };
  for (const TCase& c : cases) {
    int upper[11];
    // A fresh copy for each case keeps one case's moved boundary out of the next.
    std::copy(std::begin(kUpper), std::end(kUpper), upper);
    upper[c.boundary] = c.value;
    const TFeedbackLines lines = FeedbackLines(c.boundary, upper);
    const auto padded = [](const char* text) {
      const std::string cp932 = Cp932(text);
      // The "empty" text ends in ten ideographic spaces, the range in nine.
      const bool empty = cp932.find(Cp932("いなくなります")) != std::string::npos;
      return cp932 + IdeographicSpaces(empty ? 10 : 9);
    };
    EXPECT_EQ(lines.below, padded(c.below)) << c.name;
    EXPECT_EQ(lines.above, padded(c.above)) << c.name;
  }
}

TEST(FeedbackLines, EndInTheirIdeographicSpaces) {
  int upper[11];
  std::copy(std::begin(kUpper), std::end(kUpper), upper);
  // Moving boundary 2 to 45 passes level 3's bound of 40. Level 2 keeps a range of 45 to 21 with
  // nine spaces, and level 3 is emptied with ten. Here the spaces are counted in the returned
  // text.
  upper[2] = 45;
  const TFeedbackLines lines = FeedbackLines(2, upper);
  EXPECT_EQ(TrailingIdeographicSpaces(lines.below), 9);
  EXPECT_EQ(TrailingIdeographicSpaces(lines.above), 10);
}

TEST(SummaryLines, SumCountAndAveragesRoundedHalfUp) {
  struct TCase {
    const char* name;
    int counts[11];
    double rawTotalSum;
    int lacking;
    const char* evaluations;
    const char* rawTotals;
    const char* lackingLine;
  };
  // The raw total is cut to a whole number, 1650.9 to 1650, while averages are rounded half up to
  // one decimal: 77 / 20 = 3.85 becomes 3.9 and 85 / 20 = 4.25 becomes 4.3. A lacking count of
  // zero selects a sentence of its own.
  const TCase cases[] = {
      {"the ten-level sheet",
       {2, 1, 0, 3, 5, 8, 6, 4, 2, 0, 1},
       1650.9,
       1,
       "合計：160 、人数： 30 、平均：5.3 、",
       "素点合計：1650 、素点平均：55.0、",
       "1 人が評価を欠きます。"},
      // 87 / 20 is 4.35 as a float and 85 / 20 is 4.25: printf's binary
      // rounding would give 4.3 and 4.2.
      {"halves round up",
       {1, 0, 0, 3, 17, 0, 0, 0, 0, 0, 0},
       85.0,
       0,
       "合計： 77 、人数： 20 、平均：3.9 、",
       "素点合計：85 、素点平均：4.3、",
       "評価を欠く生徒はいません。"},
      {"a float average of x.x5",
       {0, 0, 0, 0, 13, 7, 0, 0, 0, 0, 0},
       85.0,
       12,
       "合計： 87 、人数： 20 、平均：4.4 、",
       "素点合計：85 、素点平均：4.3、",
       "12 人が評価を欠きます。"},
      {"everybody at the top",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4},
       396.0,
       0,
       "合計： 40 、人数：  4 、平均：10.0 、",
       "素点合計：396 、素点平均：99.0、",
       "評価を欠く生徒はいません。"},
  };
  for (const TCase& c : cases) {
    float evaluated = 0.0f;
    // Starts at 1, since entry 0 counts separators and students without a level, who must not
    // enter the divisor.
    for (int i = 1; i <= 10; ++i) evaluated += static_cast<float>(c.counts[i]);
    const TSummaryLines lines = SummaryLines(c.counts, 10, evaluated, c.rawTotalSum, c.lacking);
    EXPECT_EQ(lines.evaluations, Cp932(c.evaluations)) << c.name;
    EXPECT_EQ(lines.rawTotals, Cp932(c.rawTotals)) << c.name;
    EXPECT_EQ(lines.lacking, Cp932(c.lackingLine)) << c.name;
  }
}

TEST(SummaryLines, WithoutAnEvaluatedStudentTheAveragesAreDashes) {
  // The remaining ten entries are zero, so nobody is evaluated and the averages have no divisor.
  // The sums still print as 0.
  const int counts[11] = {5};
  const TSummaryLines lines = SummaryLines(counts, 10, 0.0f, 0.0, 4);
  EXPECT_EQ(lines.evaluations, Cp932("合計：  0 、人数：  0 、平均：--- 、"));
  EXPECT_EQ(lines.rawTotals, Cp932("素点合計：0 、素点平均：---、"));
  EXPECT_EQ(lines.lacking, Cp932("4 人が評価を欠きます。"));
}

TEST(DistributionCaption, NamesLevelCountAndTruncatedFullMark) {
  EXPECT_EQ(DistributionCaption(10, 100.0f), Cp932("10 段階評価モード（ 100 点満点）"));
  // 249.9 shows as 249: the full mark is truncated, not rounded.
  EXPECT_EQ(DistributionCaption(5, 249.9f), Cp932("5 段階評価モード（ 249 点満点）"));
}

TEST(ColorEntries, TenLevelsUseEveryEntryFiveEveryOther) {
  for (int level = 1; level <= 10; ++level) EXPECT_EQ(ColorEntry(level, 10), level - 1);
  // Five levels take entry 2 * level - 1, so level 1 uses entry 1 and level 5 entry 9, spread over
  // the same ten-entry table.
  const int fiveLevels[] = {1, 3, 5, 7, 9};
  for (int level = 1; level <= 5; ++level) {
    EXPECT_EQ(ColorEntry(level, 5), fiveLevels[level - 1]) << "level " << level;
  }
}
