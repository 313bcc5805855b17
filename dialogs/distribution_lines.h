// The texts of the distribution window's lines, built from its figures. The
// arrays are indexed by level as the grade record's are: entry i of the
// upper bounds is the highest raw total of level i, entry 0 lies below
// level 1.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

// A figure of a printf-style CP932 template: "%Nd" and "%ld" take a whole
// number, "%N.1f" a float or double, shown through FormatOneDecimal.
using TLineFigure = std::variant<long, float, double>;
std::string FormatLine(std::string_view pattern, std::initializer_list<TLineFigure> figures);

// "%d 段階評価モード（ %d 点満点）" with the full mark truncated.
std::string DistributionCaption(int levelCount, float fullMark);

// The line of a level: its range and head count, or that it holds nobody.
std::string LevelLine(int level, const int upperBound[], const int counts[]);

// The two lines a dragged boundary i rewrites, from the tentative bounds.
struct TFeedbackLines {
  std::string below;  // level i
  std::string above;  // level i + 1
};
TFeedbackLines FeedbackLines(int boundary, const int upperBound[]);

// The three lines under the levels.
struct TSummaryLines {
  std::string evaluations;  // sum, count and average of the evaluations
  std::string rawTotals;    // sum and average of the raw totals
  std::string lacking;      // students without an evaluation
};
TSummaryLines SummaryLines(const int counts[], int levelCount, float evaluatedCount,
                           double rawTotalSum, int lackingCount);
