// The settings dialog driven headless: typing, the level list, Apply with its
// checks and messages, OK, Cancel and Help.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest/QTest>
#include <algorithm>
#include <string>

#include "case_names.h"
#include "core/level_scale.h"
#include "dialog_script.h"
#include "dialogs/settings_dialog.h"
#include "platform/api/dialog_units.h"
#include "platform/api/frame_window.h"
#include "platform/api/help.h"
#include "platform/api/system_metrics.h"
#include "platform/host/encoding.h"
#include "platform/qt/hwnd_cast.h"
#include "resources/control_ids.h"
#include "support/scripted_modal_seam.h"

using case_names::PrintTo;

namespace {

using ctl::settings::FiveLevelEdit;
using ctl::settings::TenLevelEdit;
constexpr int kAverageId = ctl::settings::kAverage;
constexpr int kListId = ctl::settings::kLevelList;
constexpr int kApplyId = ctl::settings::kApplyButton;
constexpr int kWidthId = ctl::settings::kWidthEdit;
constexpr int kHelpId = ctl::kHelpButton;
constexpr unsigned kExclamation = win::MB_OK | win::MB_ICONEXCLAMATION;

// The first-run percentages, the 5-level row first.
constexpr int kDefaultPercent[kScaleCount][kLevelSlots] = {{0, 7, 24, 38, 24, 7},
                                                           {0, 2, 5, 9, 15, 19, 19, 15, 9, 5, 2}};

// Plays the dialog's caller. The dialog gets the addresses of levelCount, percent and windowWidth,
// so a test sets these before it runs the dialog and reads afterwards what the dialog wrote back.
// Each test has its own copy of everything.
class SetteiDialog : public testing::Test {
 protected:
  void SetUp() override {
    main.Attr.w = 640;
    main.Attr.h = 480;
    ASSERT_TRUE(main.Create());
    main.Show(win::SW_SHOW);
    // The defaults are copied because the dialog writes into percent; kDefaultPercent stays as it
    // was and serves as the reference when a test checks that nothing changed.
    for (int row = 0; row < kScaleCount; ++row)
      std::ranges::copy(kDefaultPercent[row], percent[row]);
  }
  // Ends the help while the main window's handle still exists, so that no help window stays
  // visible for a later test that searches all widgets for one.
  void TearDown() override { win::WinHelp(main.GetHandle(), helpFolder, win::HELP_QUIT, 0); }

  // Builds the dialog on the first call and returns the same one afterwards. The delay lets a test
  // change the members first; helpFolder above all has to be set before this runs, since it is
  // passed to the constructor here.
  TSetteiDialog& Dialog() {
    if (!dialog) {
      dialog = std::make_unique<TSetteiDialog>(&main, "IDD_DIALOG_2", &levelCount, percent,
                                               &windowWidth, helpFolder);
    }
    return *dialog;
  }
  // The id has to belong to an edit: for another kind of control the cast gives null, and Text(),
  // Type() and the tests use the result unchecked.
  QLineEdit* Line(int id) { return qobject_cast<QLineEdit*>(Item(Dialog(), id)); }
  QListWidget* List() { return qobject_cast<QListWidget*>(Item(Dialog(), kListId)); }
  QString Text(int id) { return Line(id)->text(); }
  bool ApplyEnabled() { return Item(Dialog(), kApplyId)->isEnabled(); }
  // Replaces an edit's text by typing it.
  void Type(int id, const QString& text) {
    // Emptying the edit first makes the new text replace the old one instead of adding to it. With
    // an empty text no character is typed, and only this line has an effect.
    Line(id)->clear();
    TypeText(Line(id), text);
  }
  void ClickList(int row) {
    // An item view takes its mouse events in the viewport, and visualItemRect() gives viewport
    // coordinates, so the click has to go there and not to the list widget itself.
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      List()->visualItemRect(List()->item(row)).center());
  }
  void Press(int id) { Click(Item(Dialog(), id)); }
  int ScreenWidth() { return win::GetSystemMetrics(win::SM_CXSCREEN, main.GetHandle()); }
  // This and the next two helpers announce one message box each and answer it with OK. They are
  // called before Run(), because the boxes come up while the dialog is running.
  void ExpectInvalidNumber() {
    seam.ExpectMessageBox("無効な数値です。", "設定ミス", kExclamation, win::IDOK);
  }
  void ExpectTooNarrow() {
    seam.ExpectMessageBox("画面の幅は、６４０ドット以上です。\n６４０ドットに設定します。",
                          "設定ミス", kExclamation, win::IDOK);
  }
  void ExpectTooWide() {
    seam.ExpectMessageBox(
        "画面の幅がシステムの解像度を越えています。\n左右一杯になるように設定します。", "設定ミス",
        kExclamation, win::IDOK);
  }
  // Runs the dialog modally with all the steps as one block and returns the dialog's result. The
  // last step has to close the dialog, by OK, Cancel, Return or Escape.
  int Run(std::function<void()> steps) {
    TDialogScript script(Dialog());
    script.Then(std::move(steps));
    return script.Execute();
  }

  TScriptedModalSeam seam;
  win::TFrameWindow main{nullptr, "main"};
  int levelCount = 10;
  // Row 0 is the 5-level scale and row 1 the 10-level one. Level n sits at index n, so index 0
  // belongs to no level.
  int percent[kScaleCount][kLevelSlots] = {};
  // Within the offscreen screen's 800 pixels.
  float windowWidth = 700.0f;
  std::string helpFolder;
  // Declared last and therefore destroyed first, while the parent window and the settings it
  // points to still exist.
  std::unique_ptr<TSetteiDialog> dialog;
};

}  // namespace

TEST_F(SetteiDialog, StartsWithTheCallersSettings) {
  percent[1][1] = 50;  // level 1 is computed, never taken
  Run([&] {
    EXPECT_EQ(ToWidget(Dialog().GetHandle())->windowTitle(), QStringLiteral("基本設定"));
    ASSERT_EQ(List()->count(), 2);
    EXPECT_EQ(List()->item(0)->text(), QStringLiteral("10 段階"));
    EXPECT_EQ(List()->item(1)->text(), QStringLiteral(" 5 段階"));
    EXPECT_EQ(List()->currentRow(), 0);
    // Level 1 has to show 2 and not the 50 handed in: levels 2 to 10 add up to 98, and 100 − 98 =
    // 2.
    for (int level = 1; level <= 10; ++level) {
      EXPECT_EQ(Text(TenLevelEdit(level)).toInt(), kDefaultPercent[1][level]) << level;
    }
    for (int level = 1; level <= 5; ++level) {
      EXPECT_EQ(Text(FiveLevelEdit(level)).toInt(), kDefaultPercent[0][level]) << level;
    }
    // The average weighs each level by its percentage: 1·2 + 2·5 + 3·9 + … + 10·2 = 550, and 550 /
    // 100 = 5.5.
    EXPECT_EQ(Text(kAverageId), QStringLiteral("5.5 / 10"));
    EXPECT_EQ(Text(kWidthId), QStringLiteral("700"));
    EXPECT_FALSE(ApplyEnabled());
    EXPECT_FALSE(Line(TenLevelEdit(1))->isEnabled()) << "level 1 is computed";
    EXPECT_FALSE(Line(FiveLevelEdit(1))->isEnabled());
    EXPECT_TRUE(Line(kAverageId)->isReadOnly());
    PressKey(Line(kWidthId), Qt::Key_Escape);
  });
}

TEST_F(SetteiDialog, FiveLevelsStartWithTheirItemAndAverage) {
  levelCount = 5;
  // The edit shows the width without its fraction. No message box is announced although 800.4 is
  // more than the 800 pixels of the screen: the width is checked by an Apply, not when the dialog
  // opens.
  windowWidth = 800.4f;
  Run([&] {
    EXPECT_EQ(List()->currentRow(), 1);
    // 1·7 + 2·24 + 3·38 + 4·24 + 5·7 = 300, which makes 3.0.
    EXPECT_EQ(Text(kAverageId), QStringLiteral("3.0 / 5"));
    EXPECT_EQ(Text(kWidthId), QStringLiteral("800"));
    PressKey(Line(kWidthId), Qt::Key_Escape);
  });
}

TEST_F(SetteiDialog, EditsTakeAtMostTheirTextLimits) {
  Run([&] {
    Type(kWidthId, QStringLiteral("1234567"));
    EXPECT_EQ(Text(kWidthId), QStringLiteral("12345"));
    Type(TenLevelEdit(2), QString(130, '1'));
    EXPECT_EQ(Text(TenLevelEdit(2)).size(), 126);
    PressKey(Line(kWidthId), Qt::Key_Escape);
  });
}

// Every character an edit takes enables Apply, Backspace included; a valid
// Apply disables it again.
TEST_F(SetteiDialog, TypingIntoAnyEditEnablesApply) {
  // The width and both ends of each row that can be typed into. Level 1 is left out because its
  // edits are disabled.
  const int edits[] = {kWidthId, TenLevelEdit(10), TenLevelEdit(2), FiveLevelEdit(5),
                       FiveLevelEdit(2)};
  Run([&] {
    for (const int id : edits) {
      EXPECT_FALSE(ApplyEnabled()) << id;
      Line(id)->setFocus();
      // Besides being a key without a character, End puts the caret behind the text, so that
      // Backspace removes just the character saved in last.
      PressKey(Line(id), Qt::Key_End);
      EXPECT_FALSE(ApplyEnabled()) << "a key without a character: " << id;
      const QString last = Text(id).right(1);
      PressKey(Line(id), Qt::Key_Backspace);
      EXPECT_TRUE(ApplyEnabled()) << id;
      // Typing the character back restores the old value, for example 700 to 70 and to 700 again.
      // The Apply is then valid, raises no message box and leaves the button disabled for the next
      // round.
      TypeText(Line(id), last);
      Press(kApplyId);
      // Delivers what the click may have queued, so that the Apply is finished before the next
      // check. Where a test uses SendMessage() instead, the command has been handled when the call
      // returns.
      QCoreApplication::sendPostedEvents();
    }
    PressKey(Line(kWidthId), Qt::Key_Escape);
  });
  EXPECT_EQ(windowWidth, 700.0f);
}

// One edit typed over the defaults, followed by an Apply. Level 1 becomes 100 minus the rest of
// its row: with level 10 at 4 the rest is 98 − 2 + 4 = 100 and level 1 is 0, while 5 would make it
// −1 and is refused. After a refusal both level 1 edits keep their old 2 and 7.
struct TPercentCase {
  const char* name;
  int id;  // the edit typed into
  const char* typed;
  bool valid;
  // An accepted Apply writes back the number it read, so "abc" turns into "0" and "  +3x" into
  // "3". A refused one leaves the text as typed.
  const char* shown;  // the edit's text after the Apply
  int tenLevelOne;    // level 1 of the 10-level row after the Apply
  // The 5-level row works the same way: an emptied level 2 counts as 0, the rest is 93 − 24 = 69,
  // and level 1 becomes 31.
  int fiveLevelOne;
};

// The defaults sum to 98 over levels 2..10 and to 93 over levels 2..5.
const TPercentCase kPercentCases[] = {
    {"LevelsTwoToTenOfExactly100LeaveLevelOneAt0", TenLevelEdit(10), "4", true, "4", 0, 7},
    {"LevelsTwoToTenOver100MakeLevelOneNegative", TenLevelEdit(10), "5", false, "5", 2, 7},
    {"TheFiveLevelRowIsCheckedWithTenLevelsSelected", FiveLevelEdit(5), "15", false, "15", 2, 7},
    {"TheFiveLevelRowTakesItsRemainder", FiveLevelEdit(5), "0", true, "0", 2, 14},
    {"AValueAbove100IsInvalid", TenLevelEdit(2), "101", false, "101", 2, 7},
    {"ANegativeValueIsInvalid", TenLevelEdit(2), "-1", false, "-1", 2, 7},
    {"TextWithoutDigitsReadsAs0", TenLevelEdit(2), "abc", true, "0", 7, 7},
    {"AnEmptyEditReadsAs0", FiveLevelEdit(2), "", true, "0", 2, 31},
    {"LeadingBlanksAndASignAreRead", TenLevelEdit(2), "  +3x", true, "3", 4, 7},
    {"HugeDigitRunsDoNotOverflowTheSum", TenLevelEdit(2), "99999999999999999999", false,
     "99999999999999999999", 2, 7},
};

class SetteiDialogPercent : public SetteiDialog,
                            public testing::WithParamInterface<TPercentCase> {};

TEST_P(SetteiDialogPercent, ApplyChecksBothRowsAndComputesLevelOne) {
  const TPercentCase& c = GetParam();
  if (!c.valid) ExpectInvalidNumber();
  Run([&] {
    Type(c.id, QString::fromUtf8(c.typed));
    // The empty case types no character, so nothing is claimed about the button there.
    if (!QString::fromUtf8(c.typed).isEmpty()) {
      EXPECT_TRUE(ApplyEnabled());
    }
    // The command goes straight to the dialog, because in the empty case the button may still be
    // disabled and a click on it would do nothing.
    Dialog().SendMessage(win::WM_COMMAND, kApplyId);
    EXPECT_EQ(Text(TenLevelEdit(1)).toInt(), c.tenLevelOne);
    EXPECT_EQ(Text(FiveLevelEdit(1)).toInt(), c.fiveLevelOne);
    EXPECT_EQ(Text(c.id), QString::fromUtf8(c.shown));
    if (c.valid) {
      EXPECT_FALSE(ApplyEnabled());
    } else {
      EXPECT_TRUE(ApplyEnabled()) << "an invalid Apply keeps it enabled";
    }
    // Accepted or refused, an Apply moves the focus to the highest level of the selected scale,
    // which is the 10-level one in all these cases, and selects the text there.
    EXPECT_EQ(FocusedItem(Dialog()), Line(TenLevelEdit(10)));
    EXPECT_EQ(Line(TenLevelEdit(10))->selectedText(), Text(TenLevelEdit(10)));
    PressKey(Line(kWidthId), Qt::Key_Escape);
  });
  EXPECT_EQ(percent[1][1], kDefaultPercent[1][1]) << "Cancel leaves the caller's rows alone";
  EXPECT_EQ(percent[0][5], kDefaultPercent[0][5]);
}

INSTANTIATE_TEST_SUITE_P(Cases, SetteiDialogPercent, testing::ValuesIn(kPercentCases),
                         case_names::ByName());

TEST_F(SetteiDialog, TheAverageFollowsAnAcceptedApply) {
  Run([&] {
    Type(TenLevelEdit(10), QStringLiteral("4"));  // level 1 drops from 2 to 0
    Press(kApplyId);
    QCoreApplication::sendPostedEvents();
    // 550 − 1·2 + 10·(4 − 2) = 568
    EXPECT_EQ(Text(kAverageId), QStringLiteral("5.7 / 10"));
    EXPECT_EQ(Text(TenLevelEdit(1)), QStringLiteral("0"));
    PressKey(Line(kWidthId), Qt::Key_Escape);
  });
}

TEST_F(SetteiDialog, AnInvalidApplyKeepsTheLastAcceptedAverage) {
  ExpectInvalidNumber();
  Run([&] {
    // Level 9 goes from 5 to 90, so levels 2 to 10 add up to 98 − 5 + 90 = 183 and the row is
    // refused.
    Type(TenLevelEdit(9), QStringLiteral("90"));
    Press(kApplyId);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Text(kAverageId), QStringLiteral("5.5 / 10"));
    PressKey(Line(kWidthId), Qt::Key_Escape);
  });
}

// A click on the list switches the level count and runs a whole Apply. The
// edit keeps the narrow width as typed, so each later Apply warns again.
TEST_F(SetteiDialog, ClickingTheListSwitchesTheLevelCount) {
  // The first click still finds the valid 700 in the edit. The three warnings come from the click
  // back to row 0, the second click on row 1 and the final OK, each of which reads 639.
  ExpectTooNarrow();
  ExpectTooNarrow();
  ExpectTooNarrow();
  Run([&] {
    ClickList(1);
    EXPECT_EQ(Text(kAverageId), QStringLiteral("3.0 / 5"));
    EXPECT_EQ(FocusedItem(Dialog()), Line(FiveLevelEdit(5)));
    Type(kWidthId, QStringLiteral("639"));
    ClickList(0);
    EXPECT_EQ(Text(kAverageId), QStringLiteral("5.5 / 10"));
    EXPECT_EQ(windowWidth, 640.0f) << "the width check ran";
    EXPECT_EQ(Text(kWidthId), QStringLiteral("639"));
    EXPECT_FALSE(ApplyEnabled());
    ClickList(1);
    // A narrow width is corrected and not refused, so this OK closes the dialog after its warning.
    Press(win::IDOK);
  });
  EXPECT_EQ(levelCount, 5);
}

TEST_F(SetteiDialog, AListThatLostItsSelectionKeepsTheLevelCount) {
  Run([&] {
    ClickList(1);
    // clearSelection() leaves the current row alone, so it is the count of selected items that
    // shows the Apply selecting the old item again.
    List()->clearSelection();
    Dialog().SendMessage(win::WM_COMMAND, kApplyId);
    EXPECT_EQ(Text(kAverageId), QStringLiteral("3.0 / 5"));
    EXPECT_EQ(List()->selectedItems().size(), 1);
    EXPECT_EQ(List()->currentRow(), 1);
    Press(win::IDOK);
  });
  EXPECT_EQ(levelCount, 5);
}

struct TWidthCase {
  const char* name;
  const char* typed;  // "screen+1": one pixel wider than the screen
  int expectBox;      // 0 none, 1 too narrow, 2 too wide
  float stored;       // −1: the screen width
};

// Only the first four characters count: "07009" is read as "0700" and "700.5" as "700.", both
// giving 700. The fraction stays in the edit's text but does not reach the stored width. An empty
// or wordy text falls under the lower limit.
const TWidthCase kWidthCases[] = {
    {"AWidthOf640IsTaken", "640", 0, 640.0f},
    {"AWidthOf639Gives640", "639", 1, 640.0f},
    {"AnEmptyWidthGives640", "", 1, 640.0f},
    {"TextWithoutANumberGives640", "wide", 1, 640.0f},
    {"OnlyFourCharactersAreRead", "07009", 0, 700.0f},
    {"AFractionIsKept", "700.5", 0, 700.0f},
    {"LeadingBlanksAreSkipped", " 700", 0, 700.0f},
    {"TheScreenWidthIsTaken", "screen", 0, -1.0f},
    {"AWidthBeyondTheScreenGivesTheScreenWidth", "screen+1", 2, -1.0f},
};

class SetteiDialogWidth : public SetteiDialog, public testing::WithParamInterface<TWidthCase> {};

// Unlike the level count and the percentages, which wait for OK, the width reaches the caller with
// the Apply itself. That is why it is compared after an Escape.
TEST_P(SetteiDialogWidth, ApplyStoresTheCheckedWidthAndKeepsTheText) {
  const TWidthCase& c = GetParam();
  QString typed = QString::fromUtf8(c.typed);
  // The two markers are replaced by real numbers here, so the table holds for screens of different
  // widths.
  if (typed == "screen") typed = QString::number(ScreenWidth());
  if (typed == "screen+1") typed = QString::number(ScreenWidth() + 1);
  // The widest text typed is the screen width plus one, and 9998 + 1 = 9999 still has four digits.
  // With 10000 only "1000" would be read and no warning would come.
  ASSERT_LE(ScreenWidth(), 9998) << "the width edit reads four digits";
  if (c.expectBox == 1) ExpectTooNarrow();
  if (c.expectBox == 2) ExpectTooWide();
  Run([&] {
    Type(kWidthId, typed);
    Dialog().SendMessage(win::WM_COMMAND, kApplyId);
    // The edit holds five characters at most, and an Apply does not rewrite it even when the
    // stored width differs.
    EXPECT_EQ(Text(kWidthId), typed.left(5));
    PressKey(Line(kWidthId), Qt::Key_Escape);
  });
  const float stored = c.stored < 0 ? static_cast<float>(ScreenWidth()) : c.stored;
  EXPECT_EQ(windowWidth, stored) << "kept although the dialog was cancelled";
}

INSTANTIATE_TEST_SUITE_P(Cases, SetteiDialogWidth, testing::ValuesIn(kWidthCases),
                         case_names::ByName());

TEST_F(SetteiDialog, TheWidthIsNotCheckedWhilePercentagesAreInvalid) {
  // The percentages are checked first, and a refusal ends the Apply. So only this box is
  // announced, although a width of 100 would bring the other warning.
  ExpectInvalidNumber();
  Run([&] {
    Type(kWidthId, QStringLiteral("100"));
    Type(TenLevelEdit(3), QStringLiteral("200"));
    Press(kApplyId);
    QCoreApplication::sendPostedEvents();
    PressKey(Line(kWidthId), Qt::Key_Escape);
  });
  EXPECT_EQ(windowWidth, 700.0f);
}

TEST_F(SetteiDialog, OkWritesTheLevelCountAndBothRows) {
  int result = Run([&] {
    Type(TenLevelEdit(10), QStringLiteral("3"));
    Type(FiveLevelEdit(4), QStringLiteral("20"));
    Type(kWidthId, QStringLiteral("700"));
    // The click runs an Apply and selects the 5-level scale. OK still writes both rows, which the
    // checks on percent[1] below show.
    ClickList(1);
    PressKey(Line(FiveLevelEdit(5)), Qt::Key_Return);
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(levelCount, 5);
  EXPECT_EQ(percent[1][10], 3);
  EXPECT_EQ(percent[1][1], 1) << "100 − 99";
  // Level 4 drops from 24 to 20, so levels 2 to 5 add up to 93 − 4 = 89.
  EXPECT_EQ(percent[0][4], 20);
  EXPECT_EQ(percent[0][1], 11) << "100 − 89";
  EXPECT_EQ(windowWidth, 700.0f);
}

TEST_F(SetteiDialog, OkWithoutChangesConfirmsTheSettingsAsTheyWere) {
  percent[1][1] = 40;
  percent[0][8] = 77;  // beyond the 5-level row: carried through untouched
  EXPECT_EQ(Run([&] { Press(win::IDOK); }), 1);
  EXPECT_EQ(levelCount, 10);
  EXPECT_EQ(percent[1][1], 2) << "level 1 is computed";
  EXPECT_EQ(percent[0][8], 77);
  EXPECT_EQ(percent[1][5], 19);
}

TEST_F(SetteiDialog, CancelAfterApplyKeepsOnlyTheWidth) {
  int result = Run([&] {
    Type(TenLevelEdit(10), QStringLiteral("4"));
    Type(kWidthId, QStringLiteral("800"));
    // No Apply button is pressed in this test: the click on the list runs the Apply that stores
    // the 800. The switch to 5 levels stays inside the dialog and is lost with the Cancel.
    ClickList(1);
    Press(win::IDCANCEL);
  });
  EXPECT_EQ(result, 2);
  EXPECT_EQ(levelCount, 10);
  EXPECT_EQ(percent[1][10], 2);
  EXPECT_EQ(windowWidth, 800.0f);
}

// A Cancel after an OK that was refused is a Cancel: nothing the dialog
// refused reaches the caller.
TEST_F(SetteiDialog, CancelAfterARefusedOkIsNoConfirmation) {
  ExpectInvalidNumber();
  // Two separate steps are needed here, since the second has to find the dialog as the refused OK
  // left it.
  TDialogScript script(Dialog());
  script
      .Then([&] {
        Type(TenLevelEdit(2), QStringLiteral("500"));
        Press(win::IDOK);
      })
      .Then([&] {
        EXPECT_TRUE(Dialog().IsWindow()) << "the dialog stays open";
        EXPECT_EQ(FocusedItem(Dialog()), Line(TenLevelEdit(10)));
        PressKey(Line(TenLevelEdit(10)), Qt::Key_Escape);
      });
  EXPECT_EQ(script.Execute(), 2);
  EXPECT_EQ(percent[1][2], 5);
}

TEST_F(SetteiDialog, OkAfterARefusedOkConfirmsTheCorrectedValues) {
  // Only one box is announced, so the second OK has to pass: with 70 the row's levels 2 to 5 give
  // 93 − 38 + 70 = 125, with 40 they give 95, which leaves 5 for level 1.
  ExpectInvalidNumber();
  TDialogScript script(Dialog());
  script
      .Then([&] {
        Type(FiveLevelEdit(3), QStringLiteral("70"));
        Press(win::IDOK);
      })
      .Then([&] {
        Type(FiveLevelEdit(3), QStringLiteral("40"));
        Press(win::IDOK);
      });
  EXPECT_EQ(script.Execute(), 1);
  EXPECT_EQ(percent[0][3], 40);
  EXPECT_EQ(percent[0][1], 5);
}

TEST_F(SetteiDialog, HelpOpensContextOneAndLeavesTheDialogOpen) {
  QTemporaryDir pages;
  // Has to come before Run(), whose call of Dialog() hands the folder to the new dialog.
  helpFolder = pages.path().toStdString();
  QFile page(pages.filePath("context_1.html"));
  ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  page.write("<html><body>settings</body></html>");
  // Closing the file writes its buffered text to disk before the help is opened.
  page.close();
  Run([&] {
    Press(kHelpId);
    QCoreApplication::sendPostedEvents();
    QString shown;
    for (QWidget* widget : QApplication::allWidgets()) {
      auto* browser = qobject_cast<QTextBrowser*>(widget);
      if (browser && browser->window()->isVisible()) shown = browser->source().fileName();
    }
    EXPECT_EQ(shown, QStringLiteral("context_1.html"));
    EXPECT_TRUE(Dialog().IsWindow());
    Press(win::IDCANCEL);
  });
}

// The template lays the dialog out without clashes: every control inside
// the client area and no two controls over each other.
TEST(SetteiDialogLayout, ControlsNeitherOverlapNorLeaveTheDialog) {
  int levels = 10;
  int rows[kScaleCount][kLevelSlots] = {};
  float width = 640.0f;
  // Works without the fixture and without a parent. Create() is enough, as only the layout is
  // looked at and the dialog is not run.
  TSetteiDialog dialog(nullptr, "IDD_DIALOG_2", &levels, rows, &width, "");
  ASSERT_TRUE(dialog.Create());
  const QRect client(QPoint(0, 0), ToWidget(dialog.GetHandle())->size());
  std::vector<QRect> places;
  for (const win::TControlTemplate& control : dialog.GetTemplate()->controls) {
    const win::TRect r = win::ControlRect(control, dialog.GetBaseUnits());
    // Built from width and height, a QRect ends one pixel before its neighbour's start: controls
    // at 0 and at 10, both 10 wide, touch without intersecting.
    const QRect place(r.left, r.top, r.Width(), r.Height());
    EXPECT_TRUE(client.contains(place)) << control.id << " at " << control.x << ", " << control.y;
    places.push_back(place);
  }
  for (std::size_t i = 0; i < places.size(); ++i) {
    // Starting at i + 1 compares each pair once and no control with itself.
    for (std::size_t j = i + 1; j < places.size(); ++j) {
      EXPECT_FALSE(places[i].intersects(places[j])) << i << " and " << j;
    }
  }
}
