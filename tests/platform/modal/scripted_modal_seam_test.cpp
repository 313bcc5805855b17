// The scripted seam that tests of the program's flows rely on: it answers
// what it was told, in order, and reports every prompt out of script.
#include "support/scripted_modal_seam.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/api/modal_message_box.h"
#include "platform/base/windows_types.h"
#include "platform/host/encoding.h"

namespace {

using namespace win;
using Kind = TScriptedModalSeam::TFileDialogKind;

// Kept in UTF-8, as the script's expectations are; requests carry the same descriptions in CP932.
const TScriptedModalSeam::TFilter kLevelFilter = {{"ノクサファイル(*.nks)", "*.nks"},
                                                  {"すべてのファイル(*.*)", "*.*"}};

// Builds the request that matches kLevelFilter. Just the descriptions are converted, as the
// patterns are plain ASCII; fields not set here keep their defaults.
TFileDialogRequest SaveRequest(std::string fileName) {
  TFileDialogRequest request;
  request.forOpen = false;
  for (const auto& [description, patterns] : kLevelFilter) {
    request.filter.emplace_back(Utf8ToCp932(description), patterns);
  }
  request.fileName = std::move(fileName);
  return request;
}

// The expectations form one queue across message boxes and file dialogs. The second dialog expects
// "/t/a.nks" as its preset name, the path the first one returned, as when a program offers the
// last file again.
TEST(ScriptedModalSeam, AnswersTheExpectedPromptsInOrder) {
  TScriptedModalSeam seam;
  seam.ExpectMessageBox("評価段階が変更されています。保存しますか？",
                        "ノクサ for Win32 Version 3.11a", MB_YESNOCANCEL | MB_ICONQUESTION, IDYES)
      .ExpectFileDialog(Kind::kSave, kLevelFilter, "", std::string("/t/a.nks"))
      .ExpectFileDialog(Kind::kSave, kLevelFilter, "/t/a.nks", std::nullopt);
  // Constructing the seam is enough to put it in force; there is no separate install step.
  EXPECT_EQ(&ModalSeam(), &seam);
  EXPECT_EQ(ModalSeam().MessageBox(
                nullptr, Utf8ToCp932("評価段階が変更されています。保存しますか？"),
                Utf8ToCp932("ノクサ for Win32 Version 3.11a"), MB_YESNOCANCEL | MB_ICONQUESTION),
            IDYES);
  EXPECT_EQ(ModalSeam().FileDialog(SaveRequest("")), "/t/a.nks");
  // A scripted std::nullopt is a cancelled dialog and causes no failure, unlike a prompt that is
  // out of script.
  EXPECT_EQ(ModalSeam().FileDialog(SaveRequest("/t/a.nks")), std::nullopt);
}

TEST(ScriptedModalSeam, CoreMessageBoxesReachItWithoutOwner) {
  TScriptedModalSeam seam;
  seam.ExpectMessageBox("　不正なデータです。", "データ・エラー", MB_OK | MB_ICONSTOP, IDOK);
  // This port takes no owner, and the test hands it no seam: it reaches the scripted one through
  // the seam in force.
  TModalMessageBox port;
  EXPECT_EQ(port.MessageBox(Utf8ToCp932("　不正なデータです。"), Utf8ToCp932("データ・エラー"),
                            MB_OK | MB_ICONSTOP),
            IDOK);
}

TEST(ScriptedModalSeam, ReportsAnUnexpectedPromptAndAnswersCancel) {
  TScriptedModalSeam seam;
  // Starts at a value that is not IDCANCEL, so the check below proves that the answer was set;
  // `path` starts as "untouched" for the same reason.
  int answer = 0;
  // The macro passes when its statement reports exactly one non-fatal failure containing the given
  // text, and that failure does not count against the test.
  EXPECT_NONFATAL_FAILURE(
      answer = seam.MessageBox(nullptr, Utf8ToCp932("　データを転送しますか?"), "", MB_YESNOCANCEL),
      "unexpected message box: 　データを転送しますか?");
  EXPECT_EQ(answer, IDCANCEL);
  std::optional<std::string> path = "untouched";
  EXPECT_NONFATAL_FAILURE(path = seam.FileDialog(SaveRequest("")), "unexpected save dialog");
  EXPECT_EQ(path, std::nullopt);
}

// The messages of the failures `run` reports.
std::vector<std::string> FailuresOf(const std::function<void()>& run) {
  ::testing::TestPartResultArray results;
  {
    ::testing::ScopedFakeTestPartResultReporter reporter(
        ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
    // Failures are intercepted only inside this block, so objects whose destructors report must be
    // created and destroyed within `run`.
    run();
  }
  std::vector<std::string> messages;
  for (int i = 0; i < results.size(); ++i)
    messages.push_back(results.GetTestPartResult(i).message());
  return messages;
}

// A prompt of another kind does not use up the expectation, so the seam's destructor reports it as
// well. That makes two failures, more than EXPECT_NONFATAL_FAILURE accepts, hence FailuresOf with
// the seam living inside the lambda.
TEST(ScriptedModalSeam, ReportsAPromptOfTheWrongKindAndKeepsTheExpectation) {
  const std::vector<std::string> failures = FailuresOf([] {
    TScriptedModalSeam seam;
    seam.ExpectFileDialog(Kind::kOpen, kLevelFilter, "", std::nullopt);
    seam.MessageBox(nullptr, Utf8ToCp932("　不正なデータです。"), "", MB_OK);
  });
  EXPECT_THAT(failures, ::testing::ElementsAre(::testing::HasSubstr("unexpected message box"),
                                               ::testing::HasSubstr("open dialog never shown")));
}

// A prompt of the expected kind uses up its expectation even when details differ. Otherwise the
// second call would meet the message box again, and leftovers would be reported at the end of the
// test.
TEST(ScriptedModalSeam, ReportsADifferentTextStyleOrDialog) {
  TScriptedModalSeam seam;
  seam.ExpectMessageBox("　不正なデータです。", "データ・エラー", MB_OK | MB_ICONSTOP, IDOK)
      .ExpectFileDialog(Kind::kOpen, kLevelFilter, "", std::nullopt);
  // Text and caption match and just the icon differs, so there is a single failure, about the
  // style.
  EXPECT_NONFATAL_FAILURE(
      seam.MessageBox(nullptr, Utf8ToCp932("　不正なデータです。"), Utf8ToCp932("データ・エラー"),
                      MB_OK | MB_ICONEXCLAMATION),
      "style of");
  EXPECT_NONFATAL_FAILURE(seam.FileDialog(SaveRequest("")), "open");
}

TEST(ScriptedModalSeam, PrintDialogsWriteTheChoiceOrLeaveTheDataOnCancel) {
  TScriptedModalSeam seam;
  seam.ExpectPrintDialog(
          PD_PRINTSETUP | PD_NOPAGENUMS,
          TScriptedModalSeam::TPrintChoice{DMPAPER_B5, DMORIENT_PORTRAIT, "/t/a.pdf"})
      .ExpectPrintDialog(PD_NOPAGENUMS | PD_NOSELECTION, std::nullopt);
  TPrintDialogData data;
  data.Flags = PD_PRINTSETUP | PD_NOPAGENUMS;
  // Differs from the scripted orientation, so the portrait found afterwards must have been written
  // by the dialog.
  data.orientation = DMORIENT_LANDSCAPE;
  EXPECT_TRUE(ModalSeam().PrintDialog(nullptr, data));
  EXPECT_EQ(data.paperSize, DMPAPER_B5);
  EXPECT_EQ(data.orientation, DMORIENT_PORTRAIT);
  EXPECT_EQ(data.outputFile, "/t/a.pdf");
  // The flags are compared with the next expectation, so they have to change before the second
  // call.
  data.Flags = PD_NOPAGENUMS | PD_NOSELECTION;
  // Holds the values of the first choice; a cancelled dialog returns false and must leave them as
  // they are.
  const TPrintDialogData before = data;
  EXPECT_FALSE(ModalSeam().PrintDialog(nullptr, data));
  EXPECT_EQ(data.paperSize, before.paperSize);
  EXPECT_EQ(data.orientation, before.orientation);
  EXPECT_EQ(data.outputFile, before.outputFile);
}

TEST(ScriptedModalSeam, ReportsAnUnexpectedOrDifferentPrintDialog) {
  TScriptedModalSeam seam;
  TPrintDialogData data;
  data.Flags = PD_NOPAGENUMS;
  // The inner EXPECT_FALSE adds a second failure if the unexpected dialog returns true, and the
  // outer check then fails.
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(seam.PrintDialog(nullptr, data)), "unexpected print dialog");
  // Added only now, because the call above needs an empty script to count as unexpected.
  seam.ExpectPrintDialog(PD_PRINTSETUP, std::nullopt);
  EXPECT_NONFATAL_FAILURE(seam.PrintDialog(nullptr, data), "flags of the print dialog");
}

TEST(ScriptedModalSeam, ReportsExpectationsLeftOverAndRestoresTheSeam) {
  // The seam in force before the block; the scripted one has to put this same object back when it
  // is destroyed, not merely remove itself.
  TModalSeam* before = &ModalSeam();
  EXPECT_NONFATAL_FAILURE(
      {
        TScriptedModalSeam seam;
        seam.ExpectMessageBox("　クリップボードが空です。", "読込みミス", MB_ICONEXCLAMATION, IDOK);
      },
      "message box never shown: 　クリップボードが空です。");
  EXPECT_EQ(&ModalSeam(), before);
}

}  // namespace
