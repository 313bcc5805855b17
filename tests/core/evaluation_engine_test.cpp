// Evaluation engine: a table of distributions with the bounds and head counts
// they must give, the precision rule of the running target, and the lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "case_names.h"
#include "core/cumulative_target.h"
#include "core/level_scale.h"
#include "core/noks_data.h"
#include "record_fixture.h"
#include "sheet_text.h"

namespace {

using case_names::PrintTo;

// The vectors must match levels: bounds has levels + 1 entries because upperBound starts at index
// 0, while headcount has levels entries because the test checks entry 0 on its own.
struct TEngineCase {
  const char* name;
  int levels;
  int fullMark;
  std::vector<double> totals;
  std::vector<int> percent;  // levels 2..L; empty: the defaults
  // Levels 1 to emptyLow get the bound -1 and take nobody. A value too large for the scale still
  // leaves the upper levels usable: 9 on five levels empties levels 1 to 3, and level 4 takes all
  // ten students.
  int emptyLow;
  std::vector<int> bounds;     // upperBound[0..L]
  std::vector<int> headcount;  // headcount[1..L]
  // The largest number of students on one whole total: 2 for kTen, where 90 occurs twice, and 10
  // where 80.5 is counted together with nine totals of 80.
  int peak;
};

// Test names and failure messages show the case by its name.

const std::vector<double> kTen = {95, 90, 90, 85, 80, 75, 70, 60, 55, 40};

// Students are taken from the top total down until each level's running target is met, and equal
// totals are never split. With shares 30, 0, 30, 10 for levels 2 to 5 and ten students, level 5
// takes the 95 (bound 94), level 4 takes 90, 90, 85 (bound 84), level 3 repeats 84 and stays
// empty, and level 2 takes 80, 75, 70 (bound 69). The last three fall to level 1.
std::vector<TEngineCase> EngineCases() {
  return {
      {"ten_students_five_levels",
       5,
       100,
       kTen,
       {},
       0,
       {-1, 69, 79, 89, 100, 100},
       {3, 2, 2, 3, 0},
       2},
      {"zero_percent_level_stays_empty",
       5,
       100,
       kTen,
       {30, 0, 30, 10},
       0,
       {-1, 69, 84, 84, 94, 100},
       {3, 3, 0, 3, 1},
       2},
      {"tie_goes_whole_into_one_level",
       5,
       100,
       {50, 50, 50, 50, 50, 50, 50, 50, 90, 10},
       {},
       0,
       {-1, 49, 49, 49, 100, 100},
       {1, 0, 0, 9, 0},
       8},
      {"taking_reaches_zero",
       5,
       100,
       {100, 0},
       {0, 0, 50, 50},
       0,
       {-1, -1, -1, -1, 99, 100},
       {0, 0, 0, 1, 1},
       1},
      {"two_empty_low_levels",
       10,
       100,
       {100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30, 25, 20, 15, 10, 5},
       {},
       2,
       {-1, -1, -1, 34, 49, 64, 79, 94, 99, 100, 100},
       {0, 0, 6, 3, 3, 3, 3, 1, 1, 0},
       1},
      {"five_levels_after_nine_empty_low_levels",
       5,
       100,
       kTen,
       {},
       9,
       {-1, -1, -1, -1, 100, 100},
       {0, 0, 0, 10, 0},
       2},
      {"fraction_is_binned_by_its_whole_part",
       5,
       100,
       {80.5, 80, 80, 80, 80, 80, 80, 80, 80, 80},
       {10, 10, 10, 10},
       0,
       {-1, 79, 79, 79, 79, 100},
       {0, 0, 0, 0, 10},
       10},
  };
}

class EngineTable : public testing::TestWithParam<TEngineCase> {};

TEST_P(EngineTable, ProposesBoundsAndCounts) {
  const TEngineCase& c = GetParam();
  TRecordFixture f(c.levels);
  // An empty list copies nothing, so the fixture's shares stay in force. The given shares start at
  // index 2 of the row; level 1 is not among them.
  std::ranges::copy(c.percent,
                    GivenShares(f.data.targetPercent[ScaleRow(c.levels)], c.levels).begin());
  // Level 1's share depends on the others, so it is computed only after they are in place.
  ComputeLevelOnePercent(f.data);
  // This has to be set before the import, because nothing after it in the test asks for new
  // bounds.
  f.data.emptyLowLevels = c.emptyLow;
  f.Import(SingleTestSheet(c.fullMark, c.totals));
  ASSERT_EQ(f.data.dataPresent, 1);
  EXPECT_EQ(std::vector<int>(f.data.upperBound, f.data.upperBound + c.levels + 1), c.bounds);
  EXPECT_EQ(std::vector<int>(f.data.headcount + 1, f.data.headcount + c.levels + 1), c.headcount);
  // Entry 0 counts rows without a level, and each student on this sheet is evaluated.
  EXPECT_EQ(f.data.headcount[0], 0);
  EXPECT_EQ(f.data.histogramPeak, c.peak);
}

INSTANTIATE_TEST_SUITE_P(Distributions, EngineTable, testing::ValuesIn(EngineCases()),
                         case_names::ByName());

// The fraction of a share is dropped on its own and not carried on: two shares of 25% of 10
// students give 2 + 2 = 4, not 5. The expected value uses integers throughout, so a floating-point
// result that falls just under a whole number is caught, as when 0.29 * 100 in double truncates to
// 28.
TEST(CumulativeTarget, RoundsEachShareDownBeforeSumming) {
  for (int students = 1; students <= kRowLimit; ++students) {
    for (int percent = 0; percent <= 100; ++percent) {
      // Starts other than zero show that the total so far does not change how the share is
      // rounded.
      for (int target : {0, 7, 999}) {
        ASSERT_EQ(CumulativeTarget(percent, static_cast<float>(students), target),
                  target + percent * students / 100)
            << percent << "% of " << students << " after " << target;
      }
    }
  }
}

// The level is 1 + the highest-numbered bound below the total, compared as
// floating point; bounds a level file may bring in any order give the level
// above the highest-numbered bound below, not above the largest bound.
TEST(LevelOf, IsOneAboveTheHighestNumberedBoundBelowTheTotal) {
  const std::vector<int> ordered{-1, 59, 69, 79, 89, 100};
  const std::vector<int> unordered{-1, 50, 30, 70, 60, 100};
  const struct {
    const char* name;
    // A reference, so both vectors have to outlive the table, as they do here. A total of 150 also
    // exceeds bound 5, yet the level stays 5 and does not become 6.
    const std::vector<int>& bounds;
    float total;
    int kind;
    int level;
  } cases[] = {
      {"zero", ordered, 0.0f, kEvaluatedRow, 1},
      {"on a bound", ordered, 59.0f, kEvaluatedRow, 1},
      {"a fraction above a bound", ordered, 59.5f, kEvaluatedRow, 2},
      {"on the next-to-top bound", ordered, 89.0f, kEvaluatedRow, 4},
      {"above the full mark", ordered, 150.0f, kEvaluatedRow, 5},
      {"an unevaluated row", ordered, 95.0f, kUnevaluatedRow, 0},
      {"a class separator row", ordered, 95.0f, kClassSeparatorRow, 0},
      {"below every bound, out of order", unordered, 20.0f, kEvaluatedRow, 1},
      {"above bound 2 only, out of order", unordered, 40.0f, kEvaluatedRow, 3},
      {"above bounds 1 and 2, out of order", unordered, 55.0f, kEvaluatedRow, 3},
      {"above bound 4, out of order", unordered, 65.0f, kEvaluatedRow, 5},
      {"above every bound, out of order", unordered, 75.0f, kEvaluatedRow, 5},
  };
  for (const auto& c : cases) {
    TRecordFixture f(5);
    std::copy(c.bounds.begin(), c.bounds.end(), f.data.upperBound);
    EXPECT_EQ(f.data.LevelOf(c.total, c.kind), c.level) << c.name;
  }
}

// The bounds are written by hand after the import, so the counts are those of these bounds and not
// of the proposed ones. The six entries add up to the five rows: three without a level, one in
// level 4 and one in level 5.
TEST(CountLevels, UnevaluatedAndSeparatorRowsGoToEntryZero) {
  TRecordFixture f(5);
  f.Import(ReadTestData("two_classes_sheet.cp932.txt"));
  const int bounds[] = {-1, 59, 69, 79, 89, 100};
  std::copy(std::begin(bounds), std::end(bounds), f.data.upperBound);
  f.data.CountLevels();
  EXPECT_EQ(std::vector<int>(f.data.headcount, f.data.headcount + 6),
            (std::vector<int>{3, 0, 0, 0, 1, 1}));
}

// The three calls build on one another. The first replaces the old 4 by 0, as only bound 0 is
// negative; the second finds bound 3; the third finds no negative bound and gives back the 3 left
// by the second, so their order matters.
TEST(FindEmptyLowLevels, TakesTheHighestNegativeBoundOrKeepsTheOldValue) {
  TRecordFixture f(10);
  f.data.emptyLowLevels = 4;
  const int ordered[] = {-1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
  std::copy(std::begin(ordered), std::end(ordered), f.data.upperBound);
  EXPECT_EQ(f.data.FindEmptyLowLevels(), 0);
  f.data.upperBound[3] = f.data.upperBound[2] = f.data.upperBound[1] = -1;
  EXPECT_EQ(f.data.FindEmptyLowLevels(), 3);
  // Bound 0 has to be raised as well, otherwise its -1 would still count as a negative bound and
  // give 0.
  f.data.upperBound[0] = 0;
  f.data.upperBound[1] = f.data.upperBound[2] = f.data.upperBound[3] = 5;
  EXPECT_EQ(f.data.FindEmptyLowLevels(), 3);
}

}  // namespace
