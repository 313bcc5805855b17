// The texts of the level list and its statistics lines that the print-image
// view draws under the stamp line. All CP932.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "core/noks_data.h"

// The pattern with each "%.1f" or "%N.1f" field turned into "%s" or "%Ns",
// so that it takes FormatOneDecimal's digits instead of printf's rounding.
std::string FiguresAsText(std::string_view pattern);

// printf of a CP932 pattern (no second byte of CP932 is '%'); the one-decimal
// fields take the .c_str() of FormatOneDecimal.
template <typename... Args>
std::string FormatFigures(std::string_view pattern, Args... args) {
  static_assert(sizeof...(Args) > 0);
  const std::string format = FiguresAsText(pattern);
  const int size = std::snprintf(nullptr, 0, format.c_str(), args...);
  if (size <= 0) return std::string();
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), format.c_str(), args...);
  text.pop_back();
  return text;
}

// The line of level i: its range and head count, or that it has no students.
std::string LevelListLine(const TNoksData& data, int level);

struct TStatisticsLines {
  std::string levelSums;  // sum of levels, students, average level
  std::string rawTotals;  // sum and average of the raw totals
  std::string missing;    // students without a level
};
TStatisticsLines LevelListStatistics(const TNoksData& data);
