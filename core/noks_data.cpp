#include "noks_data.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace {

// First-run target percentages, levels 1 to 10 and 1 to 5.
constexpr int kDefaultPercent10[kLevelSlots] = {0, 2, 5, 9, 15, 19, 19, 15, 9, 5, 2};
constexpr int kDefaultPercent5[kLevelSlots] = {0, 7, 24, 38, 24, 7, 0, 0, 0, 0, 0};

}  // namespace

TNoksData::TNoksData(win::TClipboardPort& clipboard, win::TMessageBoxPort& messages,
                     win::TFileWriterPort& files)
    : clipboard_(clipboard), messages_(messages), files_(files) {}

void SetDefaultLevelSet(TNoksData& data) {
  data.levelCount = 10;
  data.emptyLowLevels = 0;
  std::copy(std::begin(kDefaultPercent5), std::end(kDefaultPercent5), data.targetPercent[0]);
  std::copy(std::begin(kDefaultPercent10), std::end(kDefaultPercent10), data.targetPercent[1]);
  ComputeLevelOnePercent(data);
}

void ComputeLevelOnePercent(TNoksData& data) {
  int* five = data.targetPercent[0];
  int* ten = data.targetPercent[1];
  five[1] = 100 - std::accumulate(five + 2, five + 6, 0);
  ten[1] = 100 - std::accumulate(ten + 2, ten + 11, 0);
}
