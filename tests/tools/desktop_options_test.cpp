// Command lines of `dazezed-sheet send` and `result`, and the usage that
// lists every subcommand.
#include <gtest/gtest.h>

#include "tools/dazezed_sheet/desktop_options.h"
#include "tools/dazezed_sheet/sheet_usage.h"

namespace {

// The option may stand before or after the input, and a lone "-" counts as an input, not as an
// option.
TEST(SendOptions, TakesOneInputAndCsv) {
  struct {
    std::vector<std::string> args;
    bool csv;
    const char* input;
  } cases[] = {
      {{"grades.csv"}, false, "grades.csv"},
      {{"--csv", "-"}, true, "-"},
      {{"-", "--csv"}, true, "-"},
  };
  for (const auto& c : cases) {
    std::string error;
    auto options = ParseSendOptions(c.args, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->csv, c.csv);
    EXPECT_EQ(options->input, c.input);
  }
}

// Covers both ways to give a value, as the next argument and after an equals sign, and cell names
// in lower case.
TEST(SendOptions, TakesTheSheetAndRangeOfASpreadsheetFile) {
  std::string error;
  auto options = ParseSendOptions({"--sheet", "二学期", "--range=b2:h40", "book.ods"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->choice.sheet, "二学期");
  ASSERT_TRUE(options->choice.range);
  // Cells are counted from 0 and the last one is included: b2 is row 1, column 1, and h40 is row
  // 39, column 7.
  EXPECT_EQ(options->choice.range->firstRow, 1);
  EXPECT_EQ(options->choice.range->firstColumn, 1);
  EXPECT_EQ(options->choice.range->lastRow, 39);
  EXPECT_EQ(options->choice.range->lastColumn, 7);
  EXPECT_EQ(options->input, "book.ods");
}

// Options of the other subcommands are unknown here. An unknown option is named without its value,
// so --levels=5 is reported as --levels. An option that needs a value is refused when it is the
// last argument, and a range needs a colon between its two cells.
TEST(SendOptions, RefusesWithAReason) {
  struct {
    std::vector<std::string> args;
    const char* reason;
  } cases[] = {
      {{}, "no input file given (use - for standard input)"},
      {{"--csv"}, "no input file given (use - for standard input)"},
      {{"a", "b"}, "only one input file may be given"},
      {{"--exact", "a"}, "unknown option --exact"},
      {{"--levels=5", "a"}, "unknown option --levels"},
      {{"a", "--sheet"}, "--sheet needs a value"},
      {{"--range", "A1-H40", "a"}, "--range takes cells as A1:H40"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseSendOptions(c.args, error));
    EXPECT_EQ(error, c.reason);
  }
}

// Giving the same format twice is accepted; only different formats exclude each other. Without an
// option the format is plain text.
TEST(ResultOptions, OneFormatOrThePlainText) {
  const struct {
    std::vector<std::string> args;
    TResultFormat format;
  } cases[] = {
      {{}, TResultFormat::kText},
      {{"--exact"}, TResultFormat::kExact},
      {{"--html"}, TResultFormat::kHtml},
      {{"--rtf", "--rtf"}, TResultFormat::kRtf},
  };
  for (const auto& c : cases) {
    std::string error;
    auto options = ParseResultOptions(c.args, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->format, c.format);
  }
}

// A "-" is refused like a file name, although send accepts it, because result reads no input. The
// option --csv belongs to send and is unknown here.
TEST(ResultOptions, RefusesWithAReason) {
  struct {
    std::vector<std::string> args;
    const char* reason;
  } cases[] = {
      {{"levels.txt"}, "result takes no file: it prints the clipboard's text"},
      {{"--csv"}, "unknown option --csv"},
      {{"--exact", "-"}, "result takes no file: it prints the clipboard's text"},
      {{"--html", "--rtf"}, "--exact, --html and --rtf exclude each other"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ParseResultOptions(c.args, error));
    EXPECT_EQ(error, c.reason);
  }
}

TEST(SheetUsage, ListsEverySubcommandUnderOneUsage) {
  const std::string usage = SheetUsage();
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // prefix.
  EXPECT_EQ(usage.rfind("usage: dazezed-sheet evaluate [--levels 10|5]", 0), 0u) << usage;
  // The seven spaces are the width of "usage: ", which puts each further subcommand under the
  // first.
  EXPECT_NE(usage.find("\n       dazezed-sheet send [--csv] [--sheet NAME|N] [--range A1:H40] "
                       "FILE|-\n"),
            std::string::npos)
      << usage;
  EXPECT_NE(usage.find("\n       dazezed-sheet result [--exact|--html|--rtf]\n"), std::string::npos)
      << usage;
  // The search starts at 1 to skip the heading at 0; a second heading would mean that whole usage
  // texts had been strung together.
  EXPECT_EQ(usage.find("usage:", 1), std::string::npos) << usage;
}

}  // namespace
