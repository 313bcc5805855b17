// Score-sheet import: one table of sheets with the status, counts and totals
// each must give, then the cases that need more than a row of the table.
#include <gtest/gtest.h>

#include <string>

#include "case_names.h"
#include "core/noks_data.h"
#include "platform/host/encoding.h"
#include "record_fixture.h"
#include "sheet_text.h"

using namespace std::string_literals;

namespace {

using case_names::PrintTo;

// The first four fields are given in each row of the table. The initialisers are positional, so a
// row that sets a later field must spell out the -1 of the fields before it, and a field left out
// keeps its default and is not checked. The text is a std::string, not a char pointer, because one
// case carries a NUL byte in its middle.
struct TImportCase {
  const char* name;
  std::string text;  // CP932 clipboard text
  int status;
  bool present;
  int rowCount = -1;  // -1: not checked
  int classCount = -1;
  float evaluated = -1;
  double rawTotalSum = -1;
  float fullMark = -1;
  const char* message = nullptr;  // UTF-8, when the message itself matters
};

// Test names and failure messages show the case by its name.

std::string Rows(int count, const std::string& row) {
  std::string rows;
  for (int i = 0; i < count; ++i) rows += row;
  return rows;
}

// Two tests of 50 marks give a full mark of 100; the third column, 評価, has no full mark. The limit
// holds for a single column as well: a row of 51 and 10 totals only 61, yet the table expects
// status 5 for it.
const std::string kHead = Sjis("中間\t期末\t評価\r\n50\t50\t\r\n");
// The two-class sheet of the guide: title, header, full marks, classes Ａ and Ｂ.
const std::string kTwoClasses = ReadTestData("two_classes_sheet.cp932.txt");

// Separator rows count towards rowCount and the end row does not: 999 score rows, Ａ組 and 終了 give
// exactly 1000. Where two refusals could apply, the table fixes which one wins. Two separators and
// 1000 score rows make 1002 rows, and the result is 3 (too many rows), not 8 (empty class); an
// empty class followed by a score of 70 gives 5, not 8. The expected sum covers evaluated rows
// only, as 12.5 + 25 and 0.25 + 7 give 37.5 + 7.25.
std::vector<TImportCase> ImportCases() {
  return {
      {"two_classes", kTwoClasses, 0, true, 5, 2, 2, 183, 100},
      {"empty_clipboard_text", "", 0, false},
      {"only_lf_line_ends", Sjis("中間\t期末\n50\t50\n40\t45\n"), 0, false, -1, -1, -1, -1, -1,
       "　クリップボードに有効なデータがありません。"},
      {"no_line_qualifies", Sjis("題\r\n名前\r\n0\t0\r\n"), 0, false},
      {"cr_as_last_byte", Sjis("題\r\n中間\r"), 0, false},
      {"text_ends_after_full_mark_line", kHead, 0, false, 0},
      {"full_mark_line_without_following_lf", Sjis("中間\t期末\r\n50\t50\r"), 4, false},
      {"full_mark_line_not_all_numeric", Sjis("中間\t期末\r\n50\tx\r\n40\t40\r\n"), 4, false},
      {"full_mark_620_accepted", Sjis("a\tb\r\n310\t310\r\n300\t300\r\n"), 0, true, 1, 0, 1, 600,
       620},
      {"full_mark_620_5_refused", Sjis("a\tb\r\n310\t310.5\r\n300\t300\r\n"), 2, false, -1, -1, -1,
       -1, 620.5f, "　620 点満点は処理出来ません。620 点満点以下で実行して下さい。"},
      {"full_mark_30_digits_saturates", Sjis("a\r\n999999999999999999999999999999\r\n1\r\n"), 2,
       false, -1, -1, -1, -1, -1,
       "　2147483647 点満点は処理出来ません。620 点満点以下で実行して下さい。"},
      {"header_without_test", Sjis("評価\t\t無効\r\n50\t50\t50\r\n40\t40\t40\r\n"), 7, false},
      {"own_result_text", Sjis("\r\n素点合計\t評価\r\n100\t5 段階\t5\r\n85\t4\r\n"), 6, false, -1,
       -1, -1, -1, -1, "　現在のデータは、このソフト自身が送ったものです。"},
      {"end_keyword_inside_word", kHead + Sjis("40\t45\t\r\nWeekend\r\n10\t10\t\r\n"), 0, true, 1,
       0, 1, 85},
      {"lower_case_end_in_separator_row", kHead + Sjis("40\t45\t\r\nthe end\r\n10\t10\t\r\n"), 0,
       true, 1, 0, 1, 85},
      {"blank_line_with_test_in_column_0", kHead + Sjis("40\t45\t\r\n\r\n"), 0, true, 2, 0, 1, 85},
      {"blank_line_without_test_in_column_0", Sjis("評価\t点\r\n\t50\r\n\r\n"), 0, true, 1, 0, 1,
       0},
      {"row_shorter_than_header", kHead + Sjis("40\r\n"), 0, true, 1, 0, 1, 40},
      {"every_student_lacks_a_score", kHead + Sjis("40\t欠\t\r\n欠\t30\t\r\n"), 0, false, 2},
      {"score_above_full_mark_after_separator", kHead + Sjis("Ａ組\r\n60\t10\t\r\n"), 5, false, 2,
       1, -1, -1, -1, "　2 クラス目の 1 番に、満点を越える点数が入っています。"},
      {"score_above_full_mark_in_first_row", kHead + Sjis("51\t10\t\r\n40\t40\t\r\n"), 5, false, 1,
       0, -1, -1, -1, "　1 クラス目の 0 番に、満点を越える点数が入っています。"},
      {"score_above_full_mark_in_unevaluated_row", kHead + Sjis("40\t40\t\r\n欠\t99\t\r\n"), 5,
       false, 2, 0, -1, -1, -1, "　1 クラス目の 1 番に、満点を越える点数が入っています。"},
      {"exponent_above_histogram", kHead + Sjis("1e9\t5\t\r\n"), 5, false, 1, 0, -1, -1, -1,
       "　1 クラス目の 0 番に、満点を越える点数が入っています。"},
      {"thirty_digit_score", kHead + Sjis("123456789012345678901234567890\t5\t\r\n"), 5, false},
      {"separator_after_separator", kHead + Sjis("Ａ組\r\nＢ組\r\n40\t45\t\r\n"), 8, false, 3, 2, 1,
       -1, -1, "　1 クラス目に生徒が一人もいません。"},
      {"separator_as_last_row", kHead + Sjis("Ａ組\r\n40\t45\t\r\nＢ組\r\n"), 8, false, 3, 2, 1, -1,
       -1, "　2 クラス目に生徒が一人もいません。"},
      {"empty_class_then_score_above_full_mark", kHead + Sjis("Ａ組\r\nＢ組\r\n70\t45\t\r\n"), 5,
       false},
      {"exactly_1000_rows_and_end_row",
       kHead + Rows(999, "40\t45\t\r\n") + Sjis("Ａ組\r\n終了\r\n"), 0, true, 1000, 1, 999},
      {"exactly_1000_rows_without_end_row", kHead + Rows(1000, "40\t45\t\r\n"), 0, true, 1000},
      {"1001_rows", kHead + Rows(1001, "40\t45\t\r\n") + Sjis("終了\r\n"), 3, false, 1001, -1, -1,
       -1, -1, "　人数が多すぎます。1000 人以下で実行して下さい。"},
      {"1001_rows_override_empty_class",
       kHead + Sjis("Ａ組\r\nＢ組\r\n") + Rows(1000, "1\t1\t\r\n"), 3, false},
      {"fractions_and_exponents", Sjis("a\tb\r\n50\t50\r\n12.5\t2.5e1\r\n0.25\t7E0\r\n"), 0, true,
       2, 0, 2, 37.5 + 7.25},
      {"nul_byte_ends_the_text",
       kHead + "40\t45\t\r\n\0"
               "99\t99\t\r\n"s,
       0, true, 1, 0, 1, 85},
  };
}

class ImportTable : public testing::TestWithParam<TImportCase> {};

// Runs one row of the table through a fresh record, so no case sees the sheet of another.
TEST_P(ImportTable, GivesStatusCountsAndTotals) {
  const TImportCase& c = GetParam();
  TRecordFixture f;
  f.Import(c.text);
  // Status 0 alone does not mean success: an empty text or a sheet without a full-mark line also
  // gives 0, with no data present. That is why the status and the presence flag are both checked
  // in each case.
  EXPECT_EQ(f.data.importStatus, c.status);
  EXPECT_EQ(f.data.dataPresent, c.present ? 1 : 0);
  // The test is for >= 0 and not > 0, because 0 is a real expectation: a text that ends after its
  // full-mark line must give 0 rows.
  if (c.rowCount >= 0) {
    EXPECT_EQ(f.data.rowCount, c.rowCount);
  }
  if (c.classCount >= 0) {
    EXPECT_EQ(f.data.classCount, c.classCount);
  }
  if (c.evaluated >= 0) {
    EXPECT_EQ(f.data.evaluatedCount, c.evaluated);
  }
  if (c.rawTotalSum >= 0) {
    EXPECT_DOUBLE_EQ(f.data.rawTotalSum, c.rawTotalSum);
  }
  // The full mark is checked on refusal too: 310 and 310.5 must leave 620.5 in the record,
  // although the message shows it as 620.
  if (c.fullMark >= 0) {
    EXPECT_FLOAT_EQ(f.data.fullMark, c.fullMark);
  }
  if (c.message) {
    EXPECT_EQ(win::Cp932ToUtf8(ImportStatusMessage(f.data)), c.message);
  }
}

// The case names become part of the test names, so they must be unique and use only ASCII letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sheets, ImportTable, testing::ValuesIn(ImportCases()),
                         case_names::ByName());

// Whatever the result text's header says, the import must know it as the
// program's own text, at either level count.
TEST(Import, OwnResultTextIsRecognised) {
  for (int levels : {5, 10}) {
    SCOPED_TRACE(levels);
    TRecordFixture f(levels);
    f.Import(kTwoClasses);
    // Without a sheet in the record there would be no result text worth importing, so the test
    // stops here if the first import fails.
    ASSERT_EQ(f.data.dataPresent, 1);
    // The argument is built before Import runs, so the text describes the sheet that this same
    // call then drops from the record.
    f.Import(f.data.BuildResultText());
    EXPECT_EQ(f.data.importStatus, kStatusOwnText);
    EXPECT_EQ(f.data.dataPresent, 0);
  }
}

TEST(Import, TwoClassSheetDigestsAsDescribed) {
  TRecordFixture f;
  f.Import(kTwoClasses);
  const TNoksData& d = f.data;
  EXPECT_EQ(d.titleLineCount, 1);
  EXPECT_EQ(d.testCount, 2);
  // One flag for each column: the two tests are marked, the columns after them are not.
  EXPECT_EQ((std::vector<int>(d.testColumn, d.testColumn + 4)), (std::vector<int>{1, 1, 0, 0}));
  EXPECT_EQ((std::vector<int>(d.columnFullMark, d.columnFullMark + 3)),
            (std::vector<int>{50, 50, 0}));
  // Kind 2 is a class separator, 1 an evaluated row and 0 a row that lacks a score.
  EXPECT_EQ((std::vector<int>(d.rowKind, d.rowKind + 5)), (std::vector<int>{2, 1, 0, 2, 1}));
  // The unevaluated row keeps the 30 it does have, but the average leaves it out: (85 + 98) / 2 =
  // 91.5.
  EXPECT_EQ((std::vector<float>(d.rawTotal, d.rawTotal + 5)),
            (std::vector<float>{0, 85, 30, 0, 98}));
  EXPECT_FLOAT_EQ(d.averageTotal, 91.5f);
  EXPECT_EQ(d.transferState, 1);
}

TEST(Import, EmptyClipboardIsStatus1) {
  TRecordFixture f;
  // Nothing has been put on the clipboard, so the import is called directly. Importing an empty
  // text is a different case, which gives status 0.
  f.data.ImportScoreSheet();
  EXPECT_EQ(f.data.importStatus, 1);
  EXPECT_EQ(f.data.dataPresent, 0);
  EXPECT_EQ(win::Cp932ToUtf8(ImportStatusMessage(f.data)), "　クリップボードが空です。");
}

TEST(Import, ClipboardThatCannotOpenLeavesRecordUnchanged) {
  TRecordFixture f;
  f.Import(kTwoClasses);
  // The successful import set this to 1. Setting it to 0 makes it visible if the failing import
  // writes to it again.
  f.data.transferState = 0;
  f.clipboard.SetRefuseOpen(true);
  EXPECT_THROW(f.data.ImportScoreSheet(), win::TXClipboard);
  EXPECT_EQ(f.data.dataPresent, 1);
  EXPECT_EQ(f.data.rowCount, 5);
  EXPECT_EQ(f.data.transferState, 0);
}

TEST(Import, ClipboardWhoseOwnerDoesNotAnswerLeavesRecordUnchanged) {
  TRecordFixture f;
  f.Import(kTwoClasses);
  f.data.transferState = 0;
  // A valid sheet with a single row: had the import taken it, rowCount would be 1 and not the 5 of
  // the sheet before.
  f.clipboard.Put(Sjis("中間\t期末\r\n50\t50\r\n40\t45\r\n"));
  f.clipboard.SetSilentOwner(true);
  EXPECT_THROW(f.data.ImportScoreSheet(), win::TXClipboard);
  EXPECT_EQ(f.data.dataPresent, 1);
  EXPECT_EQ(f.data.rowCount, 5);
  EXPECT_EQ(f.data.transferState, 0);
  EXPECT_EQ(f.data.importStatus, 0);
}

TEST(Import, FailedImportKeepsLevelSetAndDropsSheet) {
  TRecordFixture f(5);
  f.Import(kTwoClasses);
  // Five levels use entries 0 to 5, so six values are kept for the comparison.
  std::vector<int> bounds(f.data.upperBound, f.data.upperBound + 6);
  f.Import(Sjis("無効\r\n"));
  EXPECT_EQ(f.data.dataPresent, 0);
  EXPECT_EQ(f.data.transferState, 1);
  EXPECT_EQ(f.data.levelCount, 5);
  EXPECT_EQ(std::vector<int>(f.data.upperBound, f.data.upperBound + 6), bounds);
}

// Shift-JIS: a second byte is never a keyword letter, a digit or a line end.
TEST(Import, SecondBytesNeverMatch) {
  TRecordFixture f;
  // エ is 0x83 0x45 ('E'); テ is 0x83 0x65 ('e'): neither may start "END".
  f.Import(kHead + Sjis("40\t45\t\r\nエND組\r\n30\t30\t\r\nテnd組\r\n20\t20\t\r\n"));
  EXPECT_EQ(f.data.importStatus, 0);
  // Had エND組 been taken for an end row, the import would have stopped after 1 row; had テnd組, after
  // 3. All five rows count, and two of them are separators.
  EXPECT_EQ(f.data.rowCount, 5);
  EXPECT_EQ(f.data.classCount, 2);
  EXPECT_EQ(f.data.rowKind[1], kClassSeparatorRow);
  EXPECT_EQ(f.data.rowKind[3], kClassSeparatorRow);
}

TEST(Import, FullWidthDigitsAreText) {
  TRecordFixture f;
  // "１年" holds no ASCII digit: a class separator; "４０" is not a score.
  f.Import(kHead + Sjis("１年\r\n４０\t45\t\r\n40\t45\t\r\n"));
  EXPECT_EQ(f.data.importStatus, 0);
  EXPECT_EQ(f.data.classCount, 1);
  EXPECT_EQ(f.data.rowKind[1], kUnevaluatedRow);
  // The cell ４０ adds nothing, while the 45 beside it still goes into the row's total. Only the
  // last row is evaluated.
  EXPECT_FLOAT_EQ(f.data.rawTotal[1], 45.0f);
  EXPECT_EQ(f.data.evaluatedCount, 1.0f);
}

TEST(Import, LeadByteAsLastByteIsHarmless) {
  TRecordFixture f;
  f.Import(kHead + "40\t45\t\r\n\x81");
  EXPECT_EQ(f.data.importStatus, 0);
  // The lone byte forms a line of its own and counts as the second row.
  EXPECT_EQ(f.data.rowCount, 2);
  // The byte is appended after the conversion, since 0x81 on its own is not valid UTF-8 and could
  // not pass through Sjis.
  f.Import(Sjis("中間\r") + "\x81");
  EXPECT_EQ(f.data.dataPresent, 0);
}

TEST(Import, CellsBeyondTheColumnTablesAreIgnored) {
  std::string header, fullMarks, row;
  // 300 columns exceed the 256 that the tables hold. With a full mark of 1 in each, the sums show
  // directly how many columns were taken, and 256 stays under the limit of 620.
  for (int j = 0; j < 300; ++j) {
    header += (j ? "\t" : "") + std::string("t");
    fullMarks += (j ? "\t" : "") + std::string("1");
    row += (j ? "\t" : "") + std::string("1");
  }
  TRecordFixture f;
  f.Import(header + "\r\n" + fullMarks + "\r\n" + row + "\r\n");
  EXPECT_EQ(f.data.importStatus, 0);
  EXPECT_EQ(f.data.testCount, kColumnLimit);
  EXPECT_FLOAT_EQ(f.data.fullMark, 256.0f);
  EXPECT_FLOAT_EQ(f.data.rawTotal[0], 256.0f);
}

TEST(Import, TitleLinesAreCountedFromTheLineBeforeTheHeader) {
  TRecordFixture f;
  // The line of numbers, 50, makes 点 above it the header; the three lines before that are titles.
  f.Import(Sjis("一\r\n二\r\n三\r\n点\r\n50\r\n40\r\n"));
  EXPECT_EQ(f.data.titleLineCount, 3);
  EXPECT_EQ(f.data.testCount, 1);
}

// The first title line names a PDF of the graph; a sheet without title lines
// leaves none from the sheet before.
TEST(Import, TheFirstTitleLineIsKeptWithItsCells) {
  TRecordFixture f;
  f.Import(Sjis("二学期\t1年数学\t\r\n二\r\n点\r\n50\r\n40\r\n"));
  EXPECT_EQ(f.data.firstTitleLine, Sjis("二学期\t1年数学\t"));
  // The same record is used again, so a title left from the first sheet would show here.
  f.Import(Sjis("点\r\n50\r\n40\r\n"));
  EXPECT_EQ(f.data.importStatus, 0);
  EXPECT_EQ(f.data.firstTitleLine, "");
}

TEST(ParseRow, KindsAndTotals) {
  TRecordFixture f;
  // ParseRow needs to know which columns are tests, so the header comes first. Columns 0 and 2 are
  // tests; 無効 takes column 1 out.
  f.data.ParseHeaderLine(Sjis("a\t無効\tb"));
  // In the first row the x stands in the column that is no test, so 40 + 45 = 85 and the row is
  // evaluated. "name 40" is not a score, which leaves 45 and an unevaluated row. An end keyword
  // wins over scores in the same row, even in a cell beyond the header, and the total is then 0.
  struct {
    const char* row;
    int kind;
    float total;
  } rows[] = {
      {"40\tx\t45\r", kEvaluatedRow, 85},
      {"\t\t5", kUnevaluatedRow, 5},
      {"name 40\t\t45", kUnevaluatedRow, 45},
      {"Ａ組", kClassSeparatorRow, 0},
      {"", kClassSeparatorRow, 0},
      {"40\t\t45\tend", kEndRow, 0},
      {"終了 40", kEndRow, 0},
      {"xEnD", kEndRow, 0},
      {"テnd組", kClassSeparatorRow, 0},
      {"エND組", kClassSeparatorRow, 0},
      {"1.5\t\t2.25e1", kEvaluatedRow, 24},
  };
  for (const auto& r : rows) {
    TParsedRow parsed = f.data.ParseRow(Sjis(r.row));
    EXPECT_EQ(parsed.kind, r.kind) << r.row;
    EXPECT_FLOAT_EQ(parsed.rawTotal, r.total) << r.row;
  }
}

}  // namespace
