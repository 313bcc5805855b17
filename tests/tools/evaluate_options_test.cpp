// Command line of `dazezed-sheet evaluate`: what is accepted and each refusal.
#include <gtest/gtest.h>

#include "tools/dazezed_sheet/evaluate_options.h"

namespace {

// The options come in both spellings, the value as the next argument and after an equals sign, and
// a lone "-" is taken as the input, not as an option.
TEST(EvaluateOptions, AcceptsEveryOption) {
  std::string error;
  // Five levels take four percentages, one fewer than the levels, just as ten levels take nine;
  // these add up to 80, within the limit of 100.
  auto options = ParseEvaluateOptions({"--levels", "5", "--percent=20,30,20,10", "--empty-low", "1",
                                       "--level-file", "a.nks", "--exact", "--csv", "-"},
                                      error);
  // Stops the test here, since reading through an empty optional in the lines below would be
  // undefined.
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->levels, 5);
  EXPECT_EQ(*options->percent, (std::vector<int>{20, 30, 20, 10}));
  EXPECT_EQ(options->emptyLow, 1);
  EXPECT_EQ(*options->levelFile, "a.nks");
  EXPECT_TRUE(options->exact);
  EXPECT_TRUE(options->csv);
  EXPECT_EQ(options->input, "-");
}

TEST(EvaluateOptions, TakesTheSheetAndRangeOfASpreadsheetFile) {
  std::string error;
  auto options = ParseEvaluateOptions({"--sheet=2", "--range", "H40:A1", "book.xlsx"}, error);
  ASSERT_TRUE(options) << error;
  // The sheet stays text, because "2" may be a sheet's name as well as its number.
  EXPECT_EQ(options->choice.sheet, "2");
  ASSERT_TRUE(options->choice.range);
  // The corners may be given in either order and are stored sorted and counted from 0: H40:A1
  // becomes rows 0 to 39 and columns 0 to 7, H being the eighth column.
  EXPECT_EQ(options->choice.range->firstRow, 0);
  EXPECT_EQ(options->choice.range->firstColumn, 0);
  EXPECT_EQ(options->choice.range->lastRow, 39);
  EXPECT_EQ(options->choice.range->lastColumn, 7);
}

TEST(EvaluateOptions, DefaultsToTenLevels) {
  std::string error;
  auto options = ParseEvaluateOptions({"sheet.txt"}, error);
  ASSERT_TRUE(options);
  EXPECT_EQ(options->levels, 10);
  EXPECT_FALSE(options->percent);
  EXPECT_EQ(options->emptyLow, 0);
  EXPECT_FALSE(options->exact);
  EXPECT_FALSE(options->csv);
}

TEST(EvaluateOptions, RefusesWithAReason) {
  // Each case breaks one rule. "-1" after --empty-low is taken as its value and refused by range,
  // not as an unknown option; "--level-file=" has a value, but an empty one. "1,x,3" is refused
  // for its form although its count is wrong too, and 50,50,50,0 has the right count but adds up
  // to 150. XFE is one past XFD, the last column of an .xlsx sheet.
  struct {
    std::vector<std::string> args;
    const char* reason;
  } cases[] = {
      {{}, "no input file given (use - for standard input)"},
      {{"a", "b"}, "only one input file may be given"},
      {{"--levels", "7", "a"}, "--levels takes 10 or 5"},
      {{"--levels"}, "--levels needs a value"},
      {{"--colour", "a"}, "unknown option --colour"},
      {{"--percent", "1,2", "a"}, "--percent needs 9 values for 10 levels"},
      {{"--levels", "5", "--percent", "50,50,50,0", "a"},
       "--percent values add up to more than 100"},
      {{"--percent", "1,x,3", "a"}, "--percent takes whole percentages 0 to 100, comma-separated"},
      {{"--percent", "101,0,0,0,0,0,0,0,0", "a"},
       "--percent takes whole percentages 0 to 100, comma-separated"},
      {{"--empty-low", "10", "a"}, "--empty-low takes a number from 0 to 9"},
      {{"--empty-low", "-1", "a"}, "--empty-low takes a number from 0 to 9"},
      {{"--level-file=", "a"}, "--level-file takes a path"},
      {{"--sheet=", "a"}, "--sheet takes a sheet's name or its number from 1"},
      {{"--range", "A0:B2", "a"}, "--range takes cells as A1:H40"},
      {{"--range", "XFE1", "a"}, "--range takes cells as A1:H40"},
      {{"--range", "A1:", "a"}, "--range takes cells as A1:H40"},
  };
  for (const auto& c : cases) {
    // A fresh string for each case, so a reason left by the case before cannot pass for this one.
    std::string error;
    EXPECT_FALSE(ParseEvaluateOptions(c.args, error));
    EXPECT_EQ(error, c.reason);
  }
}

}  // namespace
