// Histogram, boundary proposal, levels and counts.
#include <algorithm>

#include "core/cumulative_target.h"
#include "core/level_scale.h"
#include "core/noks_data.h"
#include "core/numbers.h"

namespace {

// Highest raw total the histogram can hold for a full mark.
int HistogramTop(float fullMark) {
  return std::clamp(TruncToInt(fullMark), -1, kHistogramSlots - 1);
}

}  // namespace

int CumulativeTarget(int percent, float students, int target) {
  long double share = static_cast<long double>(percent) * static_cast<long double>(students) *
                          static_cast<long double>(0.01) +
                      static_cast<long double>(target);
  return TruncToInt(static_cast<double>(share));
}

void TNoksData::RunImportSteps() {
  for (int i = 0; i < rowCount; ++i) {
    if (rowKind[i] == kEvaluatedRow) ++histogram[TruncToInt(rawTotal[i])];
  }
  averageTotal = ToFloat(rawTotalSum / static_cast<double>(evaluatedCount));
  upperBound[Levels()] = TruncToInt(fullMark);
  ProposeBoundaries();
  CountLevels();
  HistogramPeak();
}

void TNoksData::ProposeBoundaries() {
  const int levels = Levels();
  const int* percent = targetPercent[ScaleRow(levels)];
  const int e = emptyLowLevels;
  int j = HistogramTop(fullMark);
  int taken = 0;
  int target = 0;
  int i = levels - 1;
  for (;;) {
    target = CumulativeTarget(percent[i + 1], evaluatedCount, target);
    // Whole bins only: students with the same truncated total share a level.
    while (target > taken && j >= 0) taken += histogram[j--];
    upperBound[i] = j;
    --i;
    if (i <= e || i <= 0) break;
  }
  for (int k = i; k >= 0; --k) upperBound[k] = -1;
}

// The level above the highest bound below the total, so bounds out of order
// give the same level as a walk from the top would. Every bound is looked at,
// without a branch: the next row's level is no guess to get wrong.
int TNoksData::LevelOf(float total, int kind) const {
  if (kind != kEvaluatedRow) return 0;
  const double value = total;
  const int levels = Levels();
  int level = 1;
  for (int i = 1; i < levels; ++i) {
    level = static_cast<double>(upperBound[i]) < value ? i + 1 : level;
  }
  return level;
}

void TNoksData::CountLevels() {
  std::fill(std::begin(headcount), std::end(headcount), 0);
  const int rows = std::clamp(rowCount, 0, kRowSlots);
  for (int i = 0; i < rows; ++i) ++headcount[LevelOf(rawTotal[i], rowKind[i])];
}

int TNoksData::FindEmptyLowLevels() {
  for (int i = 0; i < Levels(); ++i) {
    if (upperBound[i] < 0) emptyLowLevels = i;
  }
  return emptyLowLevels;
}

int TNoksData::HistogramPeak() {
  const int top = HistogramTop(fullMark);
  histogramPeak = top < 0 ? 0 : *std::max_element(histogram, histogram + top + 1);
  return histogramPeak;
}
