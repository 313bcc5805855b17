// The request to read the clipboard and report: the program reads the sheet
// as a second start makes it, and the reply tells whether the graph shows
// it, and if not, the status and the message the title screen reports.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "case_names.h"
#include "running_program_fixture.h"
#include "sheet_text.h"

namespace {

using case_names::PrintTo;

// Only the message number is given; the other fields keep their defaults.
const win::TInstanceRequest kReport{kReadClipboardAndReportRequest};

class ReadClipboardAndReport : public RunningProgram {
 protected:
  // Each test starts with a graph already on the screen, so it can tell a new sheet, a cleared one
  // and an untouched one apart.
  void SetUp() override {
    StartWithTwoClassSheet();
    Claim();
  }
};

TEST_F(ReadClipboardAndReport, ASheetThatShowsItsGraphIsTaken) {
  // Gives the window a level file, so that the empty path checked at the end shows it was
  // forgotten.
  SetLevelFile(*window, Folder() + "levels.nks");
  // Subject names, then the full marks, then one student: hence the rowCount of 1 below.
  clipboard.Put(Sjis("中間\t期末\r\n50\t50\r\n40\t45\r\n"));
  const std::optional<win::TInstanceReply> reply = Send(kReport);
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ(reply->wParam, kSheetTaken);
  EXPECT_EQ(reply->result, 0);
  EXPECT_EQ(reply->payload, "");
  EXPECT_EQ(window->data->dataPresent, 1);
  EXPECT_EQ(window->data->rowCount, 1) << "the new sheet is read";
  EXPECT_EQ(window->levelFilePath, "") << "as the Paste command does";
}

// clipboardText without a value stands for a clipboard with no text; status and message are what
// the reply must carry, and message is also the text of the box.
struct TRefusedSheet {
  const char* name;
  std::optional<std::string> clipboardText;
  int status;
  const char* message;
  unsigned boxStyle;
};

// Sheets that were read but refused offer help in their box; the empty clipboard's box has no help
// button.
const unsigned kReportBox = win::MB_ICONEXCLAMATION | win::MB_HELP;

// Each row breaks one rule: 60 points against a full mark of 50; full marks of 310 + 310.5 =
// 620.5, just over the limit of 620; a class heading followed at once by the next heading; text
// that is no sheet; and no text at all.
const TRefusedSheet kRefusedSheets[] = {
    {"ScoreAboveTheFullMark", Sjis("中間\t期末\r\n50\t50\r\n60\t10\r\n"), 5,
     "　1 クラス目の 0 番に、満点を越える点数が入っています。", kReportBox},
    {"FullMarkTooHigh", Sjis("a\tb\r\n310\t310.5\r\n300\t300\r\n"), 2,
     "　620 点満点は処理出来ません。620 点満点以下で実行して下さい。", kReportBox},
    {"ClassWithoutStudents", Sjis("中間\t期末\r\n50\t50\r\nＡ組\r\nＢ組\r\n40\t45\r\n"), 8,
     "　1 クラス目に生徒が一人もいません。", kReportBox},
    {"NoValidData", Sjis("何か\r\n"), 0, "　クリップボードに有効なデータがありません。",
     kReportBox},
    {"NoTextOnTheClipboard", std::nullopt, 1, "　クリップボードが空です。",
     win::MB_ICONEXCLAMATION},
};

class ReadClipboardAndReportRefused : public ReadClipboardAndReport,
                                      public testing::WithParamInterface<TRefusedSheet> {};

TEST_P(ReadClipboardAndReportRefused, GivesTheStatusAndTheMessageAndStillShowsTheBox) {
  const TRefusedSheet& sheet = GetParam();
  clipboard.Put(sheet.clipboardText);
  // The box appears while the request is being handled, so it has to be expected before Send.
  seam.ExpectMessageBox(sheet.message, "読込みミス", sheet.boxStyle, win::IDOK);
  const std::optional<win::TInstanceReply> reply = Send(kReport);
  ASSERT_TRUE(reply.has_value());
  EXPECT_EQ(reply->wParam, kSheetRefused);
  EXPECT_EQ(reply->result, sheet.status);
  EXPECT_EQ(reply->payload, sheet.message);
  // A refused sheet also takes away the graph shown before, unlike the two cases below where
  // nothing is read.
  EXPECT_EQ(window->data->dataPresent, 0);
}

INSTANTIATE_TEST_SUITE_P(Sheets, ReadClipboardAndReportRefused, testing::ValuesIn(kRefusedSheets),
                         case_names::ByName());

// The path is: the question about unsaved levels, Yes, a file name in a folder that doesn't exist,
// the open error. The failed save must stop the request before the clipboard is read, so the
// boundaries stay unsaved and unchanged.
TEST_F(ReadClipboardAndReport, AFailedSaveOfDraggedBoundariesReadsNothing) {
  MarkLevelsUnsaved(*window);
  const int boundBefore = window->data->upperBound[3];
  clipboard.Put(Sjis("中間\t期末\r\n50\t50\r\n40\t45\r\n"));
  seam.ExpectMessageBox("評価段階が変更されています。保存しますか？",
                        "ノクサ for Win32 Version 3.11a", kQuestion, win::IDYES);
  seam.ExpectFileDialog(Kind::kSave, kLevelFilter, "", Folder() + "no_such_folder/levels.nks");
  seam.ExpectMessageBox("ファイルが開けません。", "ファイル・オープン・エラー",
                        win::MB_OK | win::MB_ICONSTOP, win::IDOK);
  const std::optional<win::TInstanceReply> reply = Send(kReport);
  ASSERT_TRUE(reply.has_value());
  // Not the same as kSheetRefused: here no sheet was looked at, so there is no message to pass on.
  EXPECT_EQ(reply->wParam, kSheetNotRead);
  EXPECT_EQ(reply->payload, "");
  EXPECT_TRUE(window->dirty);
  // The waiting sheet has one student and the shown one five, so the count tells which is in the
  // window.
  EXPECT_EQ(window->data->rowCount, 5) << "the sheet before stays";
  EXPECT_EQ(window->data->upperBound[3], boundBefore);
}

TEST_F(ReadClipboardAndReport, AClipboardWhoseOwnerDoesNotAnswerReadsNothingAndSaysSo) {
  const int rowsBefore = window->data->rowCount;
  clipboard.Put(Sjis("中間\t期末\r\n50\t50\r\n40\t45\r\n"));
  // The clipboard does hold a good sheet; what fails is getting it from its owner.
  clipboard.SetSilentOwner(true);
  seam.ExpectMessageBox(
      "　クリップボードを開けませんでした。他のソフトがクリップボードを使っています。"
      "しばらくしてから、もう一度実行して下さい。",
      "クリップボード・エラー", win::MB_OK | win::MB_ICONEXCLAMATION, win::IDOK);
  const std::optional<win::TInstanceReply> reply = Send(kReport);
  ASSERT_TRUE(reply.has_value());
  // This failure has a code of its own, and its box text isn't repeated in the payload.
  EXPECT_EQ(reply->wParam, kClipboardNotRead);
  EXPECT_EQ(reply->result, 0);
  EXPECT_EQ(reply->payload, "");
  EXPECT_EQ(window->data->dataPresent, 1);
  // rowsBefore was taken before the request, so a partly read sheet would show here.
  EXPECT_EQ(window->data->rowCount, rowsBefore) << "the sheet before stays";
}

}  // namespace
