/*
 * Sets up the record on ports it only borrows, and gives it the first-run level set.
 */
#include "core/noks_data.h"

#include <algorithm>
#include <numeric>

namespace {

// First-run target percentages, a row per scale.
constexpr int kDefaultPercent[kScaleCount][kLevelSlots] = {
    {0, 7, 24, 38, 24, 7, 0, 0, 0, 0, 0},
    {0, 2, 5, 9, 15, 19, 19, 15, 9, 5, 2},
};

}  // namespace

// The ports are kept as references, so they must outlive the record.
TNoksData::TNoksData(win::TClipboardPort& clipboard, win::TMessageBoxPort& messages,
                     win::TFileWriterPort& files, win::TFileReaderPort& reader)
    : clipboard_(clipboard), messages_(messages), files_(files), reader_(reader) {}

void SetDefaultLevelSet(TNoksData& data) {
  data.levelCount = 10;
  data.emptyLowLevels = 0;
  for (int row = 0; row < kScaleCount; ++row) {
    std::ranges::copy(kDefaultPercent[row], data.targetPercent[row]);
  }
  ComputeLevelOnePercent(data);
}

void ComputeLevelOnePercent(TNoksData& data) {
  for (int row = 0; row < kScaleCount; ++row) {
    const std::span<int> given = GivenShares(data.targetPercent[row], RowLevels(row));
    // The old level 1 value is not summed: 24 + 38 + 24 + 7 = 93 leaves 7. Shares above 100 would
    // make it negative.
    data.targetPercent[row][1] = 100 - std::accumulate(given.begin(), given.end(), 0);
  }
}
