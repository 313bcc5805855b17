/*
 * Checks the texts of the level list: the format conversion through a table of cases, the level
 * lines and statistics by setting record fields by hand and comparing whole strings. Each test
 * builds its own record, but later steps within a test change that same record, so their order
 * matters.
 */
#include "view/level_list_lines.h"

#include <gtest/gtest.h>

#include "case_names.h"
#include "record_fixture.h"
#include "sheet_text.h"

namespace {

using case_names::PrintTo;

struct TFigureCase {
  const char* name;
  const char* pattern;
  const char* format;
};

const TFigureCase kFigureCases[] = {
    {"OneDecimalTakesText", "a%.1fb", "a%sb"},
    {"WidthIsKept", "x%2.1f", "x%2s"},
    {"IntegersUntouched", "%2d %3d %ld %d", "%2d %3d %ld %d"},
    {"PercentAtTheEnd", "%", "%"},
};

class FiguresAsTextCase : public testing::TestWithParam<TFigureCase> {};

TEST_P(FiguresAsTextCase, TurnsOneDecimalFieldsIntoTextFields) {
  EXPECT_EQ(FiguresAsText(GetParam().pattern), GetParam().format);
}

INSTANTIATE_TEST_SUITE_P(Format, FiguresAsTextCase, testing::ValuesIn(kFigureCases),
                         case_names::ByName());

TEST(LevelListLine, ThreeForms) {
  TRecordFixture f;
  f.data.upperBound[2] = 40;
  f.data.upperBound[3] = 55;
  f.data.headcount[3] = 12;
  // The lower end is one above the bound of the level below: 40 + 1 = 41.
  EXPECT_EQ(LevelListLine(f.data, 3), Sjis(" 3 は、 55 から  41 までで、 12 人です。"));
  f.data.headcount[3] = 0;
  EXPECT_EQ(LevelListLine(f.data, 3), Sjis(" 3 の生徒は、いません。"));
  // Full mark 100.5: level 9 ends at 100, level 10 at trunc(100.5) = 100 and
  // holds the student at 100.5; its line shows 100 at both ends.
  f.data.upperBound[9] = 100;
  f.data.upperBound[10] = 100;
  f.data.headcount[10] = 1;
  // Level 9's bound plus one would be 101, which lies above this level's own bound of 100.
  EXPECT_EQ(LevelListLine(f.data, 10), Sjis("10 は、100 から 100 までで、  1 人です。"));
}

TEST(LevelListStatistics, RoundHalfUpAndCountTheMissing) {
  TRecordFixture f(5);
  f.data.headcount[4] = 13;  // S = 4 × 13 + 5 × 7 = 87, n = 20: 4.35 → 4.4
  f.data.headcount[5] = 7;
  // The total loses its fraction and prints as 1234, while the averages below are rounded.
  f.data.rawTotalSum = 1234.9;
  f.data.averageTotal = 61.25f;  // printf would give 61.2
  // The missing are what remains of the rows: 25 - 2 - 20 = 3.
  f.data.rowCount = 25;
  f.data.classCount = 2;
  TStatisticsLines lines = LevelListStatistics(f.data);
  EXPECT_EQ(lines.levelSums, Sjis("合計： 87 、人数： 20 、平均：4.4 、"));
  EXPECT_EQ(lines.rawTotals, Sjis("素点合計：1234 、素点平均：61.3、"));
  EXPECT_EQ(lines.missing, Sjis("3 人が評価を欠きます。"));
  // Now 22 - 2 - 20 = 0, which selects the sentence without a number.
  f.data.rowCount = 22;
  EXPECT_EQ(LevelListStatistics(f.data).missing, Sjis("評価を欠く生徒はいません。"));
}

TEST(LevelListStatistics, NoStudentInAnyLevelHasNoAverage) {
  TRecordFixture f(5);
  f.data.rawTotalSum = 0.0;
  f.data.rowCount = 4;
  f.data.classCount = 1;
  TStatisticsLines lines = LevelListStatistics(f.data);
  // With n = 0 there is nothing to divide by, so dashes stand in for both averages.
  EXPECT_EQ(lines.levelSums, Sjis("合計：  0 、人数：  0 、平均：--- 、"));
  EXPECT_EQ(lines.rawTotals, Sjis("素点合計：0 、素点平均：---、"));
  // No headcount is set, so the missing are 4 - 1 - 0 = 3.
  EXPECT_EQ(lines.missing, Sjis("3 人が評価を欠きます。"));
}

}  // namespace
