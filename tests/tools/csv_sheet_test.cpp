// CSV files turned into tab-separated sheets, and which files are read so.
#include "tools/dazezed_sheet/csv_sheet.h"

#include <gtest/gtest.h>

#include "case_names.h"

namespace {

using case_names::PrintTo;

// One CSV text and the sheet it must become. Both views are built from literals and would end at a
// NUL byte.
struct TConversion {
  const char* name;
  std::string_view csv;
  std::string_view sheet;
};

class CsvToSheet : public testing::TestWithParam<TConversion> {};

// The error text is printed when the conversion is refused, and the ASSERT keeps the empty
// optional from being read.
TEST_P(CsvToSheet, GivesTheSameCellsTabSeparated) {
  std::string error;
  std::optional<std::string> sheet = CsvToSheetText(GetParam().csv, error);
  ASSERT_TRUE(sheet) << error;
  EXPECT_EQ(*sheet, GetParam().sheet);
}

// Commas separate cells, so ",a,," holds four cells and becomes three TABs around one "a". A cell
// written as four quotes is an opening quote, one doubled quote and a closing quote, hence a
// single quote in the sheet. Row ends are copied as they come, and a last row without one gets
// none.
INSTANTIATE_TEST_SUITE_P(
    Rows, CsvToSheet,
    testing::Values(
        TConversion{"PlainCells", "a,b\n1,2\n", "a\tb\n1\t2\n"},
        TConversion{"QuotedCells", "\"a\",\"b c\"\n", "a\tb c\n"},
        TConversion{"DoubledQuotes", "\"say \"\"ok\"\"\",\"\"\"\"\n", "say \"ok\"\t\"\n"},
        TConversion{"CommaInsideQuotes", "\"1,5\",2\n", "1,5\t2\n"},
        TConversion{"EmptyCellsAndTrailingCommas", ",a,,\n,,\n\"\",\n", "\ta\t\t\n\t\t\n\t\n"},
        TConversion{"SpacesKept", " a ,\" b \"\n", " a \t b \n"},
        TConversion{"CrLfRowEndsKept", "a,b\r\n1,2\r\n", "a\tb\r\n1\t2\r\n"},
        TConversion{"EmptyLinesKept", "a\r\n\r\n\r\nb\n\nc", "a\r\n\r\n\r\nb\n\nc"},
        TConversion{"LoneCrEndsARow", "a\rb\r\n", "a\rb\r\n"},
        TConversion{"LastRowWithoutLineEnd", "a,\"b\"", "a\tb"},
        // 表 and ソ end in 0x5C and 0x83 0x5C, 能 in 0x94 0x5C; ｱ is one byte.
        TConversion{"Cp932BytesPassThrough", "\"\x95\x5C\",\x83\x5C\x94\x5C,\xB1\r\n",
                    "\x95\x5C\t\x83\x5C\x94\x5C\t\xB1\r\n"},
        TConversion{"Empty", "", ""}),
    case_names::ByName());

// The expected error in two parts, joined by a colon and a space: where the cell is, and what is
// wrong with it.
struct TRefusal {
  const char* name;
  std::string_view csv;
  std::string_view position;
  std::string_view reason;
};

class CsvRefusal : public testing::TestWithParam<TRefusal> {};

TEST_P(CsvRefusal, NamesTheRowAndColumn) {
  std::string error;
  EXPECT_FALSE(CsvToSheetText(GetParam().csv, error));
  EXPECT_EQ(error, std::string(GetParam().position) + ": " + std::string(GetParam().reason));
}

// The three shared reasons are compared word for word, so a change of wording in the converter
// must be made here too.
constexpr std::string_view kLineBreak =
    "the cell holds a line break, which a score sheet cannot carry";
constexpr std::string_view kTab = "the cell holds a TAB, which a score sheet cannot carry";
constexpr std::string_view kStrayQuote =
    "a quote is out of place (a cell that holds one must be quoted whole, the quote doubled)";

// Rows and columns count from 1, and empty lines count as rows: in "a", an empty line and then
// 1,"x the bad cell is in row 3, column 2. A cell that spans lines is reported where it starts. In
// the unclosed case the line end falls inside the quotes as well, yet the missing quote is the
// reason given.
INSTANTIATE_TEST_SUITE_P(
    Cells, CsvRefusal,
    testing::Values(TRefusal{"LineBreakInQuotedCell", "a,b,c\n1,2,\"x\ny\"\n", "row 2, column 3",
                             kLineBreak},
                    TRefusal{"CrLfInQuotedCellAfterEmptyLines", "a\r\n\r\n1,\"x\r\ny\"\r\n",
                             "row 3, column 2", kLineBreak},
                    TRefusal{"TabInCell", "a,b\t1\n", "row 1, column 2", kTab},
                    TRefusal{"TabInQuotedCell", "a\n\"\t\"\n", "row 2, column 1", kTab},
                    TRefusal{"QuoteInsideUnquotedCell", "a,b\"c\n", "row 1, column 2", kStrayQuote},
                    TRefusal{"TextAfterClosingQuote", "\"a\"b\n", "row 1, column 1", kStrayQuote},
                    TRefusal{"UnclosedQuote", "a\n1,\"2\n", "row 2, column 2",
                             "a quoted cell has no closing quote"}),
    case_names::ByName());

// The decision takes both the name and the content, so each case gives both.
struct TNameRule {
  const char* name;
  std::string_view path;
  std::string_view bytes;
  bool csv;
};

class CsvNameRule : public testing::TestWithParam<TNameRule> {};

TEST_P(CsvNameRule, DecidesWhetherTheFileIsReadAsCsv) {
  EXPECT_EQ(ReadsAsCsv(GetParam().path, GetParam().bytes), GetParam().csv);
}

// The name must end in .csv, in either case; then the content can still overrule it. The first
// line that holds a separator settles these cases: a title line with neither a TAB nor a comma is
// passed over, and a TAB after a line with commas changes nothing. With no separator at all the
// name decides.
INSTANTIATE_TEST_SUITE_P(
    Files, CsvNameRule,
    testing::Values(
        TNameRule{"CsvName", "marks.csv", "a,b\n1,2\n", true},
        TNameRule{"UpperCaseCsvName", "MARKS.CSV", "a,b\n", true},
        TNameRule{"TabOnTheFirstLine", "marks.csv", "a\tb\n1,2\n", false},
        TNameRule{"TabSheetWithATitleLine", "marks.csv", "second term\nmid\tend\n50\t50\n", false},
        TNameRule{"CsvWithATitleLine", "marks.csv", "second term\nmid,end\n50,50\n", true},
        TNameRule{"NoSeparatorAtAll", "marks.csv", "one column\n50\n", true},
        TNameRule{"TabOnlyOnALaterLine", "marks.csv", "a,b\r\n1\t2\r\n", true},
        TNameRule{"TextName", "marks.txt", "a,b\n", false},
        TNameRule{"StandardInput", "-", "a,b\n", false},
        TNameRule{"JustTheSuffix", "csv", "a,b\n", false}),
    case_names::ByName());

}  // namespace
