// The two level scales, 5 and 10 levels. The record keeps one row of target
// percentages per scale, the 5-level row first; entry k of a row is level k's
// share. Level 1's share is what the others leave of 100, so only the shares
// of levels 2 to L are given.
#pragma once

#include <cstddef>
#include <span>

inline constexpr int kScaleCount = 2;
inline constexpr int kFirstGivenLevel = 2;

constexpr bool IsScaleLevelCount(int levelCount) { return levelCount == 5 || levelCount == 10; }

// The level count the record's tables are read with: 10, or 5 for anything
// else, so that a stray value can never index outside them.
constexpr int EffectiveLevels(int levelCount) { return levelCount == 10 ? 10 : 5; }

// The percentage row of a scale. Any count but 5 picks the 10-level row, as
// the settings dialog always has; for 5 and 10 it agrees with EffectiveLevels.
constexpr int ScaleRow(int levelCount) { return levelCount == 5 ? 0 : 1; }

constexpr int RowLevels(int row) { return 5 * (row + 1); }

// The given shares of a percentage row, levels 2 to `levels`.
template <typename T>
constexpr std::span<T> GivenShares(T* row, int levels) {
  return {row + kFirstGivenLevel, static_cast<std::size_t>(levels - 1)};
}
