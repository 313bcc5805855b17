/*
 * Builds the text lines of the level list from the loaded data. Patterns first pass through
 * FiguresAsText, so that FormatFigures can insert one-decimal numbers as ready-made strings.
 */
#include "level_list_lines.h"

#include <cctype>

#include "core/numbers.h"
#include "graph_texts.h"

std::string FiguresAsText(std::string_view pattern) {
  std::string format;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const std::size_t percent = pattern.find('%', i);
    if (percent == std::string_view::npos) break;
    std::size_t end = percent + 1;
    while (end < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[end]))) ++end;
    format.append(pattern.substr(i, end - i));
    // For "%5.1f" the copy so far ends in "%5", and the field becomes "%5s". For "%d" only the
    // percent sign is copied, and the "d" follows with the next piece.
    if (pattern.substr(end, 3) == ".1f") {
      format += 's';
      end += 3;
    }
    i = end;
  }
  format.append(pattern.substr(std::min(i, pattern.size())));
  return format;
}

std::string LevelListLine(const TNoksData& data, int level) {
  using namespace graph_texts;
  if (data.headcount[level] < 1) return FormatFigures(kNoStudentsFormat, level);
  const int upper = data.upperBound[level];
  // Level 1 reads slot 0, which must therefore hold the lower limit. Bounds of 40 and 50 are shown
  // as 41 to 50.
  const int below = data.upperBound[level - 1];
  // A level that holds only a fractional top total shows it as both ends.
  const int lower = below + 1 <= upper ? below + 1 : below;
  return FormatFigures(kLevelRangeFormat, level, upper, lower, data.headcount[level]);
}

TStatisticsLines LevelListStatistics(const TNoksData& data) {
  using namespace graph_texts;
  int levelSum = 0, students = 0;
  for (int k = 1; k <= 10; ++k) {
    levelSum += k * data.headcount[k];
    students += data.headcount[k];
  }
  // A long passed through variable arguments, so the patterns must read it as one.
  const long rawSum = TruncToInt(data.rawTotalSum);
  TStatisticsLines lines;
  if (students > 0) {
    const double averageLevel = static_cast<double>(levelSum) / students;
    lines.levelSums =
        FormatFigures(kLevelSumsFormat, levelSum, students, FormatOneDecimal(averageLevel).c_str());
    lines.rawTotals =
        FormatFigures(kRawTotalsFormat, rawSum, FormatOneDecimal(data.averageTotal).c_str());
  } else {
    lines.levelSums = FormatFigures(kLevelSumsNoStudentFormat, levelSum, students);
    lines.rawTotals = FormatFigures(kRawTotalsNoStudentFormat, rawSum);
  }
  // With 45 rows, 3 classes and 40 students in levels, 2 are missing. Zero or less selects the
  // fixed text.
  const int missing = data.rowCount - data.classCount - students;
  lines.missing = missing > 0 ? FormatFigures(kMissingFormat, missing) : std::string(kNoneMissing);
  return lines;
}
