// Result text: the two-class sheet byte for byte, then the summaries' edges.
#include <gtest/gtest.h>

#include <string>

#include "core/noks_data.h"
#include "platform/host/encoding.h"
#include "record_fixture.h"
#include "sheet_text.h"

namespace {

// Converts the text as a whole, without splitting it, so that it can be compared with the literals
// in this source.
std::string Utf8Lines(const std::string& cp932) { return win::Cp932ToUtf8(cp932); }

// The recount is needed because the summaries show headcounts, which would otherwise still belong
// to the bounds set by the import. The list must hold one bound more than there are levels,
// starting with bound 0.
void SetBounds(TNoksData& data, std::initializer_list<int> bounds) {
  std::copy(bounds.begin(), bounds.end(), data.upperBound);
  data.CountLevels();
}

TEST(ResultText, TwoClassSheetWithFiveLevelsByteForByte) {
  TRecordFixture f(5);
  f.Import(ReadTestData("two_classes_sheet.cp932.txt"));
  ASSERT_TRUE(f.data.LoadLevelFile(std::string(DAZEZED_TEST_DATA) + "/two_classes_5levels.nks"));
  f.data.CopyResultText();
  ASSERT_TRUE(f.clipboard.Text().has_value());
  // Compared as raw CP932 bytes, without conversion, so an encoding error cannot be hidden by the
  // way back to UTF-8.
  EXPECT_EQ(*f.clipboard.Text(), ReadTestData("two_classes_result_5levels.cp932.txt"));
  EXPECT_EQ(f.data.transferState, 0);
}

// The full mark is the sum of the two columns, 310 + 310. The inner find ends at the first line
// break and the outer one starts two characters later, so the text compared is the first two
// lines.
TEST(ResultText, TenLevelHeaderWithFullMark620) {
  TRecordFixture f(10);
  f.Import(Sjis("a\tb\r\n310\t310\r\n300\t300\r\n"));
  std::string text = Utf8Lines(f.data.BuildResultText());
  EXPECT_EQ(
      text.substr(0, text.find("\r\n", text.find("\r\n") + 2)),
      "素点合計\t評価\r\n620\t10 段階\t10\t9\t8\t7\t6\t5\t4\t3\t2\t1\tなし\t評価合計\t評価平均");
}

// 85 lies above 79 and gets level 4, 98 lies above 89 and gets level 5: sum 9, average 9 / 2 =
// 4.5. The class summary continues the last student's row, and the closing lines repeat the same
// figures for the whole sheet.
TEST(ResultText, SheetWithoutSeparatorHasOneSummaryAtItsLastRow) {
  TRecordFixture f(5);
  f.Import(SingleTestSheet(100, {85, 98}));
  SetBounds(f.data, {-1, 59, 69, 79, 89, 100});
  EXPECT_EQ(Utf8Lines(f.data.BuildResultText()),
            "素点合計\t評価\r\n100\t5 段階\t5\t4\t3\t2\t1\tなし\t評価合計\t評価平均"
            "\r\n85\t4\r\n98\t5\t1\t1\t0\t0\t0\t0\t9\t4.5\r\n"
            "\t階級値\t100\t89\t79\t69\t59\r\n\t人数\t1\t1\t0\t0\t0\t0\t9\t4.5\r\n");
}

// The first class has one student without a level, so there is nobody to divide by and the average
// is shown as dashes. The second class starts its counts afresh: 40 + 40 = 80 is level 4, and the
// earlier unevaluated student is not in its row.
TEST(ResultText, ClassWithoutEvaluatedStudentShowsDashAverage) {
  TRecordFixture f(5);
  f.Import(Sjis("点\t点\r\n50\t50\r\nＡ組\r\n欠\t30\r\nＢ組\r\n40\t40\r\n"));
  ASSERT_EQ(f.data.dataPresent, 1);
  SetBounds(f.data, {-1, 59, 69, 79, 89, 100});
  std::string text = Utf8Lines(f.data.BuildResultText());
  EXPECT_NE(text.find("'(30)\tなし\t0\t0\t0\t0\t0\t1\t0\t---\r\n---\t---"), std::string::npos)
      << text;
  EXPECT_NE(text.find("\r\n80\t4\t0\t1\t0\t0\t0\t0\t4\t4.0\r\n"), std::string::npos) << text;
}

// In binary 4.35 is stored as slightly less, about 4.3499999999999996, so formatting it directly
// to one decimal would give 4.3.
TEST(ResultText, AveragesRoundHalfUpFromTheShortestDecimal) {
  // 7 students in level 5 and 13 in level 4: 87 / 20 = 4.35, shown as 4.4.
  std::vector<double> totals(7, 50.0);
  totals.insert(totals.end(), 13, 35.0);
  TRecordFixture f(5);
  f.Import(SingleTestSheet(100, totals));
  SetBounds(f.data, {-1, 10, 20, 30, 40, 100});
  std::string text = Utf8Lines(f.data.BuildResultText());
  EXPECT_NE(text.find("\r\n35\t4\t7\t13\t0\t0\t0\t0\t87\t4.4\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\t人数\t7\t13\t0\t0\t0\t0\t87\t4.4\r\n"), std::string::npos) << text;
}

TEST(CopyResultText, DoesNothingWithoutSheet) {
  TRecordFixture f;
  f.Import(Sjis("無効\r\n"));
  // Put after the import, so that the text that must survive is not the one the import was given.
  f.clipboard.Put(std::string("kept"));
  f.data.CopyResultText();
  EXPECT_EQ(f.clipboard.Text(), std::string("kept"));
  EXPECT_EQ(f.data.transferState, 1);
}

// The state is cleared before the clipboard is opened, so it stays 0 even though the copy fails.
// Opening is refused only after the import, which needs the clipboard itself.
TEST(CopyResultText, ClipboardThatCannotOpenRaisesAfterTransferStateIsCleared) {
  TRecordFixture f;
  f.Import(ReadTestData("two_classes_sheet.cp932.txt"));
  f.clipboard.SetRefuseOpen(true);
  EXPECT_THROW(f.data.CopyResultText(), win::TXClipboard);
  EXPECT_EQ(f.data.transferState, 0);
}

}  // namespace
