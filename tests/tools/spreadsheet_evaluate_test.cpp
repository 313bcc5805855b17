// `dazezed-sheet evaluate` on spreadsheet files: the format found by content,
// the refusals naming the file, and the templates taken as the sheet they
// are, with the same result as that sheet as TSV.
#include <gtest/gtest.h>

#include <sstream>

#include "scratch_folder.h"
#include "sheet_text.h"
#include "tools/dazezed_sheet/evaluate_command.h"
#include "tools/dazezed_sheet/exit_codes.h"
#include "tools/spreadsheet_sheet/spreadsheet_sheet.h"
#include "zip_fixture.h"

namespace {

struct TRun {
  int exitCode;
  std::string out, err;
};

TRun Evaluate(std::vector<std::string> args, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out, err;
  int code = RunEvaluate(args, in, out, err);
  return {code, out.str(), err.str()};
}

// The same five rows as kSheetText, one cell each in column A; the two have to be changed
// together, since the tests expect equal results from them. The text cells are inline strings, so
// the book needs no shared string table.
const std::string kSheetRows =
    "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>題</t></is></c></row>"
    "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>点</t></is></c></row>"
    "<row r=\"3\"><c r=\"A3\"><v>100</v></c></row>"
    "<row r=\"4\"><c r=\"A4\"><v>40</v></c></row>"
    "<row r=\"5\"><c r=\"A5\"><v>60</v></c></row>";
const std::string kSheetText = "題\n点\n100\n40\n60\n";

TEST(SpreadsheetEvaluate, GivesTheResultOfTheSameSheetAsTsv) {
  TScratchFolder folder;
  ASSERT_TRUE(PutFile(folder / "book.xlsx", XlsxOf({{"S", kSheetRows}})));
  TRun tsv = Evaluate({"-"}, kSheetText);
  // Checked first, because two runs that both failed with empty output would otherwise compare as
  // equal.
  ASSERT_EQ(tsv.exitCode, kExitOk) << tsv.err;
  TRun book = Evaluate({folder / "book.xlsx"});
  EXPECT_EQ(book.exitCode, kExitOk) << book.err;
  EXPECT_EQ(book.out, tsv.out);
  // From standard input, and under any name, by its content.
  TRun piped = Evaluate({"-"}, XlsxOf({{"S", kSheetRows}}));
  EXPECT_EQ(piped.out, tsv.out) << piped.err;
  // The bytes of a book under a .txt name: the content decides, not the extension.
  ASSERT_TRUE(PutFile(folder / "book.txt", XlsxOf({{"S", kSheetRows}})));
  EXPECT_EQ(Evaluate({folder / "book.txt"}).out, tsv.out);
}

// A three-class workbook saved by LibreOffice Calc 7.4 and by Gnumeric 1.12,
// each as .ods and .xlsx, gives exactly the result of its sheet as TSV.
TEST(SpreadsheetEvaluate, BooksSavedBySpreadsheetsGiveTheResultOfTheirSheet) {
  const std::string data = DAZEZED_TEST_DATA;
  TRun tsv = Evaluate({data + "/three_classes_sheet.txt"});
  ASSERT_EQ(tsv.exitCode, kExitOk) << tsv.err;
  // Every book is compared with the one TSV result, so the books must also agree with each other,
  // whichever program and format they were saved in.
  for (const char* book :
       {"three_classes_saved_by_calc.ods", "three_classes_saved_by_calc.xlsx",
        "three_classes_saved_by_gnumeric.ods", "three_classes_saved_by_gnumeric.xlsx"}) {
    SCOPED_TRACE(book);
    TRun run = Evaluate({data + "/" + book});
    EXPECT_EQ(run.exitCode, kExitOk) << run.err;
    EXPECT_EQ(run.out, tsv.out);
  }
}

TEST(SpreadsheetEvaluate, RefusalsNameTheFileAndEndWithExitTwo) {
  TScratchFolder folder;
  // _x0009_ is how .xlsx text writes the character U+0009, so the cell holds a TAB once decoded.
  // It is the only cell, at C7, which shows that the refusal takes the position from the cell
  // reference and not from a count of cells.
  const std::string tabBook = folder / "tab.xlsx";
  ASSERT_TRUE(PutFile(tabBook, XlsxOf({{"二学期",
                                        "<row r=\"7\"><c r=\"C7\" t=\"inlineStr\"><is>"
                                        "<t>a_x0009_b</t></is></c></row>"}})));
  // Plain text under an .ods name is refused as a broken book, not read as TSV, though a book
  // under a .txt name is accepted.
  const std::string notABook = folder / "scores.ods";
  ASSERT_TRUE(PutFile(notABook, kSheetText));
  const std::string tsv = folder / "scores.txt";
  ASSERT_TRUE(PutFile(tsv, kSheetText));
  // The unknown sheet is answered with the book's sheets by number and name. The last case is a
  // readable TSV file, refused only because a range was asked for.
  struct {
    std::vector<std::string> args;
    std::string line;
  } cases[] = {
      {{tabBook},
       tabBook + ": sheet 二学期, cell C7: the cell holds a TAB, which a score sheet cannot carry"},
      {{notABook},
       notABook + ": the file is no zip archive, as every .xlsx and .ods file is (is "
                  "it broken?)"},
      {{"--sheet", "三学期", tabBook}, tabBook + ": no sheet 三学期 (the book holds 1 二学期)"},
      {{"--range", "A1:B2", tsv},
       tsv + ": --sheet and --range choose within .xlsx and .ods "
             "files only"},
  };
  for (const auto& c : cases) {
    TRun run = Evaluate(c.args);
    EXPECT_EQ(run.exitCode, kExitUsage);
    // Compares all of standard error, so the refusal is a single line with nothing after it.
    EXPECT_EQ(run.err, "dazezed-sheet: " + c.line + "\n");
    EXPECT_EQ(run.out, "");
  }
}

class ScoreSheetTemplate : public testing::TestWithParam<const char*> {};

// Ties each template to two stored texts: the sheet it converts to and the result of evaluating
// it. A change to a template needs both texts brought into line.
TEST_P(ScoreSheetTemplate, IsTheSheetItShowsAndTheProgramTakesIt) {
  const std::string path = std::string(DAZEZED_TEMPLATE_DIR) + "/" + GetParam();
  std::string error;
  // The empty choice names no sheet and no range, as when the command is given only the path.
  std::optional<std::string> sheet = SpreadsheetToSheetText(FileBytes(path), {}, error);
  ASSERT_TRUE(sheet) << error;
  EXPECT_EQ(*sheet, ReadTestData("score_sheet_template.txt"));
  TRun run = Evaluate({path});
  EXPECT_EQ(run.exitCode, kExitOk) << run.err;
  EXPECT_EQ(run.out, ReadTestData("score_sheet_template_result.txt"));
  // Feeding the converted text back through standard input must give the same result as the book
  // itself.
  EXPECT_EQ(run.out, Evaluate({"-"}, *sheet).out);
}

// Test names may hold only ASCII letters, digits and underscores, which these file names do not
// keep to, so the names come from the position. The .ods file must stay first, and a third file
// would need a name of its own, as every index but 0 gives Xlsx.
INSTANTIATE_TEST_SUITE_P(BothFormats, ScoreSheetTemplate,
                         testing::Values("成績表テンプレート.ods", "成績表テンプレート.xlsx"),
                         [](const auto& info) { return info.index == 0 ? "Ods" : "Xlsx"; });

}  // namespace
