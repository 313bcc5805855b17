/*
 * Plays scripted input into the user-name dialog, which runs over a main window that has been
 * created and painted. The steps queued on a TDialogScript run inside Execute(), while the dialog
 * is open; what remains afterwards is judged from userName and from the paints the main window
 * recorded. The dialog writes userName through a pointer, in CP932, so non-ASCII expectations
 * convert it back to UTF-8 first.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <string>
#include <vector>

#include "case_names.h"
#include "dialog_script.h"
#include "dialogs/user_dialog.h"
#include "platform/api/dc.h"
#include "platform/api/frame_window.h"
#include "platform/host/encoding.h"
#include "platform/qt/hwnd_cast.h"
#include "resources/control_ids.h"
#include "support/scripted_modal_seam.h"

namespace {

using case_names::PrintTo;

// The main window as the dialog sees it: it records its paints.
class TMainWindowProbe : public win::TFrameWindow {
 public:
  TMainWindowProbe() : TFrameWindow(nullptr, "main") {
    Attr.x = 40;
    Attr.y = 40;
    Attr.w = 400;
    Attr.h = 300;
  }
  std::vector<bool> erasedPaints;

 protected:
  // Keeps the erase flag of each paint in order, so a test can check how often the window painted
  // as well as how.
  void Paint(win::TDC&, bool erase, win::TRect&) override { erasedPaints.push_back(erase); }
};

// The main window exists and has painted; the dialog runs on it.
class UserDialog : public testing::Test {
 protected:
  // Showing the window causes paints of its own. They are flushed and then cleared here, so that
  // erasedPaints holds only what a test brings about.
  void SetUp() override {
    ASSERT_TRUE(main.Create());
    main.Show(win::SW_SHOW);
    QCoreApplication::sendPostedEvents();
    main.UpdateWindow();
    main.erasedPaints.clear();
  }
  // Gives null if the item is not a QLineEdit; the callers use the result unchecked.
  QLineEdit* NameEdit(const win::TDialog& dialog) const {
    return qobject_cast<QLineEdit*>(Item(dialog, ctl::user_name::kNameEdit));
  }
  // Clears first because the edit opens with the stored name, and the typed text must not be mixed
  // with it.
  void ReplaceName(const win::TDialog& dialog, const QString& name) const {
    NameEdit(dialog)->clear();
    TypeText(NameEdit(dialog), name);
  }
  // Lets the main window paint what was invalidated.
  void PaintMain() {
    QCoreApplication::sendPostedEvents();
    main.UpdateWindow();
  }
  // Announces one box, answered with OK. A test that provokes two boxes calls this twice, before
  // the dialog runs.
  void ExpectNoUserNameBox(TScriptedModalSeam& seam) const {
    seam.ExpectMessageBox("使用者名が入っていません。", "使用者名の登録エラー",
                          win::MB_OK | win::MB_ICONEXCLAMATION, win::IDOK);
  }

  TMainWindowProbe main;
  std::string userName = win::Utf8ToCp932("山田太郎");
};

struct TCutCase {
  const char* name;
  std::string typed;  // UTF-8, at most the edit's 126 bytes
  // UTF-8 again, while the limit of 124 counts the CP932 bytes of the stored name.
  std::string stored;
};

// A kana takes two bytes in CP932. After 123 x's, "あ" would need bytes 124 and 125, so it is
// dropped whole and 123 bytes remain. After 122 it ends exactly at byte 124 and stays, and only
// "い" is lost.
const TCutCase kCutCases[] = {
    {"AShortNameIsStoredWhole", "鈴木 花子", "鈴木 花子"},
    {"AsciiIsCutAt124Bytes", std::string(126, 'x'), std::string(124, 'x')},
    {"ADoubleByteCharacterAcrossByte124IsLeftOut", std::string(123, 'x') + "あい",
     std::string(123, 'x')},
    {"ADoubleByteCharacterEndingAtByte124IsKept", std::string(122, 'x') + "あい",
     std::string(122, 'x') + "あ"},
};

class UserDialogNames : public UserDialog, public testing::WithParamInterface<TCutCase> {};

}  // namespace

TEST_P(UserDialogNames, OkStoresTheNameCutAt124BytesWithoutSplitting) {
  TUserDialog dialog(&main, &userName, true);
  TDialogScript script(dialog);
  script.Then([&] {
    ReplaceName(dialog, QString::fromStdString(GetParam().typed));
    PressKey(NameEdit(dialog), Qt::Key_Return);
  });
  // Escape gives the same result, so this value cannot tell that OK was taken; the stored name
  // below does.
  EXPECT_EQ(script.Execute(), win::IDCANCEL) << "OK closes with 2";
  EXPECT_EQ(win::Cp932ToUtf8(userName), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Names, UserDialogNames, testing::ValuesIn(kCutCases),
                         case_names::ByName());

TEST_F(UserDialog, ShowsTheCurrentNameInTheFocusedEdit) {
  TUserDialog dialog(&main, &userName, true);
  TDialogScript script(dialog);
  script.Then([&] {
    EXPECT_EQ(NameEdit(dialog)->text(), QStringLiteral("山田太郎"));
    EXPECT_EQ(FocusedItem(dialog), NameEdit(dialog));
    // Escape may close the dialog here because a name is stored.
    PressKey(NameEdit(dialog), Qt::Key_Escape);
  });
  script.Execute();
}

TEST_F(UserDialog, OkOnTheTitleScreenRepaintsTheMainWindowWithErasing) {
  // The last argument is what separates this test from the next one: false stands for the title
  // screen, true for a loaded score sheet.
  TUserDialog dialog(&main, &userName, false);
  TDialogScript script(dialog);
  script.Then([&] {
    ReplaceName(dialog, QStringLiteral("新しい名前"));
    Click(Item(dialog, win::IDOK));
  });
  script.Execute();
  // An invalidated window paints only when its events are handled, so this must come before
  // erasedPaints is read.
  PaintMain();
  // Compares the whole list: exactly one paint, and that one erasing.
  EXPECT_EQ(main.erasedPaints, std::vector<bool>{true});
  EXPECT_EQ(win::Cp932ToUtf8(userName), "新しい名前");
}

TEST_F(UserDialog, OkWithAScoreSheetLoadedLeavesTheMainWindowAlone) {
  TUserDialog dialog(&main, &userName, true);
  TDialogScript script(dialog);
  script.Then([&] { Click(Item(dialog, win::IDOK)); });
  script.Execute();
  PaintMain();
  EXPECT_TRUE(main.erasedPaints.empty());
}

TEST_F(UserDialog, EscapeLeavesTheStoredNameAsItWas) {
  TUserDialog dialog(&main, &userName, true);
  TDialogScript script(dialog);
  script.Then([&] {
    ReplaceName(dialog, QStringLiteral("別の名前"));
    PressKey(NameEdit(dialog), Qt::Key_Escape);
  });
  EXPECT_EQ(script.Execute(), win::IDCANCEL);
  EXPECT_EQ(win::Cp932ToUtf8(userName), "山田太郎");
}

// The name is taken before the check: the stored name is cleared at once,
// the box appears, and the dialog stays open with the edit focused.
TEST_F(UserDialog, OkWithAnEmptiedFieldShowsTheBoxAndStaysOpen) {
  TScriptedModalSeam seam;
  // Set up before Execute(), since the box appears while the script is running.
  ExpectNoUserNameBox(seam);
  TUserDialog dialog(&main, &userName, true);
  TDialogScript script(dialog);
  script
      .Then([&] {
        NameEdit(dialog)->clear();
        Click(Item(dialog, win::IDOK));
      })
      .Then([&] {
        // Checked while the dialog is still open, as the second step will store a new name.
        EXPECT_TRUE(userName.empty());
        EXPECT_TRUE(dialog.IsWindow());
        EXPECT_EQ(FocusedItem(dialog), NameEdit(dialog));
        TypeText(NameEdit(dialog), QStringLiteral("佐藤"));
        PressKey(NameEdit(dialog), Qt::Key_Return);
      });
  EXPECT_EQ(script.Execute(), win::IDCANCEL);
  EXPECT_EQ(win::Cp932ToUtf8(userName), "佐藤");
}

// At the first start the stored name is empty: neither Escape nor Cancel
// leaves the dialog before a name is entered.
TEST_F(UserDialog, WithoutAStoredNameEscapeAndCancelStayOpen) {
  // Emptied before the dialog is built, to stand for a first start.
  userName.clear();
  TScriptedModalSeam seam;
  // One box for Escape and one for the Cancel command.
  ExpectNoUserNameBox(seam);
  ExpectNoUserNameBox(seam);
  TUserDialog dialog(&main, &userName, true);
  TDialogScript script(dialog);
  script.Then([&] { PressKey(NameEdit(dialog), Qt::Key_Escape); })
      .Then([&] {
        EXPECT_TRUE(dialog.IsWindow());
        // Posted, so it is handled after this step has returned; the next step checks the outcome.
        dialog.PostMessage(win::WM_COMMAND, win::IDCANCEL);
      })
      .Then([&] {
        EXPECT_TRUE(dialog.IsWindow());
        TypeText(NameEdit(dialog), QStringLiteral("first"));
        PressKey(NameEdit(dialog), Qt::Key_Return);
      });
  script.Execute();
  // ASCII has the same bytes in CP932, so no conversion is needed.
  EXPECT_EQ(userName, "first");
}

TEST_F(UserDialog, AtTheFirstStartTheDialogHasNoOwner) {
  // Unlike the fixture's main, this window is not given a Create() call, so the dialog is passed a
  // parent that has no window yet.
  TMainWindowProbe underConstruction;
  userName.clear();
  TUserDialog dialog(&underConstruction, &userName, true);
  TDialogScript script(dialog);
  script.Then([&] {
    EXPECT_EQ(ToWidget(dialog.GetHandle())->parentWidget(), nullptr);
    TypeText(NameEdit(dialog), QStringLiteral("先生"));
    PressKey(NameEdit(dialog), Qt::Key_Return);
  });
  script.Execute();
  EXPECT_EQ(win::Cp932ToUtf8(userName), "先生");
}
