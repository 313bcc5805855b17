/*
 * Turns the distribution window's figures into finished text lines by filling printf-style
 * templates. FormatLine does the filling, and the builders after it pick a template by case, such
 * as an empty level or no evaluated student, and pass the figures in the order FormatLine uses
 * them up. No state is kept between calls. A level's lower end is derived from the bound one entry
 * below it, so levels passed in start at 1.
 */
#include "dialogs/distribution_lines.h"

#include <charconv>
#include <type_traits>

#include "core/numbers.h"
#include "core/shift_jis.h"
#include "distribution_texts.h"

namespace {

// Pads with spaces only; text already wider than the width is returned uncut.
std::string PadLeft(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string WholeNumber(const TLineFigure& figure) {
  const long value = std::visit(
      [](auto number) -> long {
        if constexpr (std::is_same_v<decltype(number), long>) {
          return number;
        } else {
          return TruncToInt(number);
        }
      },
      figure);
  // A 64-bit value needs at most 20 characters with its sign, so the conversion cannot run out of
  // room; no terminator is written, hence the end pointer.
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// A float stays a float: its shortest decimal form is what gets rounded.
std::string OneDecimal(const TLineFigure& figure) {
  return std::visit(
      [](auto number) {
        if constexpr (std::is_same_v<decltype(number), long>) {
          return FormatOneDecimal(static_cast<double>(number));
        } else {
          return FormatOneDecimal(number);
        }
      },
      figure);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string FormatLine(std::string_view pattern, std::initializer_list<TLineFigure> figures) {
  std::string out;
  auto next = figures.begin();
  std::size_t i = 0;
  while (i < pattern.size()) {
    const std::size_t length = sjis::CharLength(pattern, i);
    // Once the figures are used up, every later '%' is copied as plain text, so a short list is
    // never read past its end.
    if (pattern[i] != '%' || next == figures.end()) {
      out.append(pattern.substr(i, length));
      i += length;
      continue;
    }
    std::size_t conversion = i + 1;
    // For "%5.1f" the first loop reads width 5 and the second skips ".1"; the precision has no
    // effect, because 'f' goes through OneDecimal.
    std::size_t width = 0;
    for (; conversion < pattern.size() && IsDigit(pattern[conversion]); ++conversion) {
      width = width * 10 + static_cast<std::size_t>(pattern[conversion] - '0');
    }
    while (conversion < pattern.size() &&
           (pattern[conversion] == '.' || pattern[conversion] == 'l' ||
            IsDigit(pattern[conversion]))) {
      ++conversion;
    }
    // Not a conversion: only the '%' is written, no figure is consumed, and scanning resumes at
    // the next byte, so "%%" comes out as two signs.
    if (conversion == pattern.size() ||
        (pattern[conversion] != 'd' && pattern[conversion] != 'f')) {
      out += '%';
      ++i;
      continue;
    }
    out += PadLeft(pattern[conversion] == 'd' ? WholeNumber(*next) : OneDecimal(*next), width);
    ++next;
    i = conversion + 1;
  }
  return out;
}

std::string DistributionCaption(int levelCount, float fullMark) {
  return FormatLine(distribution_texts::kCaption, {long{levelCount}, long{TruncToInt(fullMark)}});
}

std::string LevelLine(int level, const int upperBound[], const int counts[]) {
  if (counts[level] < 1) return FormatLine(distribution_texts::kLevelEmpty, {long{level}});
  const int upper = upperBound[level];
  // Coinciding bounds would give a lowest total above the highest one.
  int lower = upperBound[level - 1] + 1;
  // With bounds 39 and 59 the level runs from 40 to 59; with 59 and 59 the lower end would be 60,
  // so it falls back to 59.
  if (lower > upper) lower = upperBound[level - 1];
  return FormatLine(distribution_texts::kLevelRange,
                    {long{level}, long{upper}, long{lower}, long{counts[level]}});
}

namespace {

std::string FeedbackLine(int level, const int upperBound[], bool empty) {
  if (empty) return FormatLine(distribution_texts::kFeedbackEmpty, {long{level}});
  return FormatLine(distribution_texts::kFeedbackRange,
                    {long{level}, long{upperBound[level]}, long{upperBound[level - 1] + 1}});
}

}  // namespace

// Only the level below the boundary can be dragged off the scale (a bound of
// −1, left of the axis).
TFeedbackLines FeedbackLines(int boundary, const int upperBound[]) {
  // Reads entries i - 1 to i + 1. For bounds 39, 39, 59 level i is reported empty and level i + 1
  // as 40 to 59.
  const int i = boundary;
  return {FeedbackLine(i, upperBound, upperBound[i] < 0 || upperBound[i] <= upperBound[i - 1]),
          FeedbackLine(i + 1, upperBound, upperBound[i + 1] <= upperBound[i])};
}

TSummaryLines SummaryLines(const int counts[], int levelCount, float evaluatedCount,
                           double rawTotalSum, int lackingCount) {
  int evaluationSum = 0;
  // Entry 0 is left out, as it belongs to no level. Two students in level 3 and one in level 5
  // give 11.
  for (int i = 1; i <= levelCount; ++i) evaluationSum += i * counts[i];
  const long students = TruncToInt(evaluatedCount);
  const long rawSum = TruncToInt(rawTotalSum);
  TSummaryLines lines;
  // Guards both divisions; the other branch passes no average. The raw average divides the
  // untruncated sum, not the whole number shown beside it.
  if (evaluatedCount > 0.0f) {
    lines.evaluations = FormatLine(
        distribution_texts::kSummaryEvaluations,
        {long{evaluationSum}, students, static_cast<float>(evaluationSum) / evaluatedCount});
    lines.rawTotals = FormatLine(distribution_texts::kSummaryRawTotals,
                                 {rawSum, rawTotalSum / static_cast<double>(evaluatedCount)});
  } else {
    lines.evaluations = FormatLine(distribution_texts::kSummaryEvaluationsNoStudent,
                                   {long{evaluationSum}, students});
    lines.rawTotals = FormatLine(distribution_texts::kSummaryRawTotalsNoStudent, {rawSum});
  }
  lines.lacking = lackingCount > 0
                      ? FormatLine(distribution_texts::kSummaryLacking, {long{lackingCount}})
                      : std::string(distribution_texts::kSummaryNoneLacking);
  return lines;
}
