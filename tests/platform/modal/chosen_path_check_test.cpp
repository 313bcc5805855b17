// The checks and the question before a file dialog closes, asked through the
// scripted seam.
#include "chosen_path_check.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/base/windows_types.h"
#include "platform/host/encoding.h"
#include "support/scripted_modal_seam.h"

namespace {

using namespace win;

// Each test gets a temporary folder in which 2学期.nks exists and 3学期.nks does not. Answers to
// message boxes come from seam_, where a test scripts the text, title, style and reply before it
// makes the call.
class ChosenPathCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    QFile existing(folder_.filePath("2学期.nks"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  }
  static TFileDialogRequest Request(bool forOpen, unsigned flags) {
    // Fields not set here keep their defaults. The title stays unset, so the boxes below carry the
    // standard title for opening or saving.
    TFileDialogRequest request;
    request.forOpen = forOpen;
    request.flags = flags;
    return request;
  }
  QString Existing() const { return folder_.filePath("2学期.nks"); }
  QString Missing() const { return folder_.filePath("3学期.nks"); }

  QTemporaryDir folder_;
  TScriptedModalSeam seam_;
};

TEST_F(ChosenPathCheck, OpenRefusesAMissingFileOnlyWhenItMustExist) {
  // One box is scripted for three calls: only the first may ask. The second file exists, and the
  // third request lacks OFN_FILEMUSTEXIST.
  seam_.ExpectMessageBox("3学期.nks\nファイルが見つかりません。\nファイル名を確認してください。",
                         "開く", MB_OK | MB_ICONEXCLAMATION, IDOK);
  EXPECT_FALSE(AcceptChosenPath(Request(true, OFN_FILEMUSTEXIST), Missing(), seam_, nullptr));
  EXPECT_TRUE(AcceptChosenPath(Request(true, OFN_FILEMUSTEXIST), Existing(), seam_, nullptr));
  EXPECT_TRUE(AcceptChosenPath(Request(true, 0), Missing(), seam_, nullptr));
}

TEST_F(ChosenPathCheck, RefusesAMissingFolderWhenThePathMustExist) {
  seam_.ExpectMessageBox("a.nks\nパスが見つかりません。\nパスを確認してください。",
                         "名前を付けて保存", MB_OK | MB_ICONEXCLAMATION, IDOK);
  // The folder "nowhere" is never created. The box names only a.nks, not the whole path.
  const QString inMissingFolder = folder_.filePath("nowhere/a.nks");
  EXPECT_FALSE(
      AcceptChosenPath(Request(false, OFN_PATHMUSTEXIST), inMissingFolder, seam_, nullptr));
  // The file is missing here too, but its folder exists, which is all that OFN_PATHMUSTEXIST
  // demands.
  EXPECT_TRUE(AcceptChosenPath(Request(false, OFN_PATHMUSTEXIST), Missing(), seam_, nullptr));
}

TEST_F(ChosenPathCheck, SaveAsksBeforeReplacingAnExistingFile) {
  const char* question = "2学期.nks は既に存在します。\n上書きしますか?";
  const unsigned style = MB_YESNO | MB_ICONEXCLAMATION;
  // The two replies are used in order: No refuses the path, Yes accepts it for the same request.
  seam_.ExpectMessageBox(question, "名前を付けて保存", style, IDNO)
      .ExpectMessageBox(question, "名前を付けて保存", style, IDYES);
  const TFileDialogRequest request = Request(false, OFN_OVERWRITEPROMPT);
  EXPECT_FALSE(AcceptChosenPath(request, Existing(), seam_, nullptr));
  EXPECT_TRUE(AcceptChosenPath(request, Existing(), seam_, nullptr));
  // Neither of the last two calls may ask: here there is nothing to replace, and in the next the
  // flag is not set.
  EXPECT_TRUE(AcceptChosenPath(request, Missing(), seam_, nullptr));
  EXPECT_TRUE(AcceptChosenPath(Request(false, 0), Existing(), seam_, nullptr));
}

TEST_F(ChosenPathCheck, ShowsANameCp932CannotHoldWithQuestionMarks) {
  // CP932 has no é, so each one becomes a single question mark in the box. The path passed to the
  // check keeps the real name, so the file is still found.
  QFile existing(folder_.filePath("résumé.nks"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  TFileDialogRequest request = Request(false, OFN_OVERWRITEPROMPT);
  // A title given in the request takes the place of the standard one in the box.
  request.title = Utf8ToCp932("保存");
  seam_.ExpectMessageBox("r?sum?.nks は既に存在します。\n上書きしますか?", "保存",
                         MB_YESNO | MB_ICONEXCLAMATION, IDYES);
  EXPECT_TRUE(AcceptChosenPath(request, existing.fileName(), seam_, nullptr));
}

}  // namespace
