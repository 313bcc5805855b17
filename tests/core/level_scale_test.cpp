// The level-scale vocabulary: how a level count reads as a scale, in the
// tables and in the settings dialog, and which shares of a row are given.
#include "core/level_scale.h"

#include <gtest/gtest.h>

#include "core/noks_data.h"

namespace {

struct TScaleCase {
  const char* name;
  int levelCount;
  bool isScale;
  int effectiveLevels;
  int row;
};

// A stray count reads as 5 levels in the tables but picks the 10-level row.
constexpr TScaleCase kScaleCases[] = {
    {"five_levels", 5, true, 5, 0}, {"ten_levels", 10, true, 10, 1}, {"zero", 0, false, 5, 1},
    {"seven", 7, false, 5, 1},      {"negative", -5, false, 5, 1},   {"eleven", 11, false, 5, 1},
    {"twenty", 20, false, 5, 1},
};

}  // namespace

TEST(LevelScale, LevelCountsReadAsScales) {
  for (const TScaleCase& c : kScaleCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsScaleLevelCount(c.levelCount), c.isScale);
    EXPECT_EQ(EffectiveLevels(c.levelCount), c.effectiveLevels);
    EXPECT_EQ(ScaleRow(c.levelCount), c.row);
  }
}

TEST(LevelScale, EveryRowIsTheRowOfItsLevelCount) {
  for (int row = 0; row < kScaleCount; ++row) {
    SCOPED_TRACE(row);
    const int levels = RowLevels(row);
    EXPECT_TRUE(IsScaleLevelCount(levels));
    EXPECT_EQ(EffectiveLevels(levels), levels);
    EXPECT_EQ(ScaleRow(levels), row);
  }
}

TEST(LevelScale, GivenSharesAreLevelsTwoToTheTop) {
  int row[kLevelSlots] = {};
  for (int levels : {5, 10}) {
    SCOPED_TRACE(levels);
    const std::span<int> given = GivenShares(row, levels);
    EXPECT_EQ(given.data(), &row[2]);
    EXPECT_EQ(&given.back(), &row[levels]);
  }
}
