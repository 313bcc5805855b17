// The settings command of the main window: the dialog opened from the menu
// command, and what a confirmed or cancelled dialog changes.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "case_names.h"
#include "core/level_scale.h"
#include "dialogs/distribution_window.h"
#include "main_window_fixture.h"
#include "record_fixture.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"

using case_names::PrintTo;

namespace {

using ctl::settings::FiveLevelEdit;
using ctl::settings::TenLevelEdit;
constexpr int kListId = ctl::settings::kLevelList;
constexpr int kWidthId = ctl::settings::kWidthEdit;
// Zero-timer turns to wait for the dialog to show before giving up.
constexpr int kTurnsToOpen = 1000;

// Runs steps on the settings dialog from inside its own event loop, once
// the command has opened it.
class TSettingsDialogDriver : public QObject {
 public:
  // The driver has to exist before the command is sent, because sending it returns only after the
  // dialog has closed. The zero timer queued here therefore first fires inside the dialog's loop.
  explicit TSettingsDialogDriver(std::vector<std::function<void(QWidget&)>> steps)
      : steps_(std::move(steps)) {
    QTimer::singleShot(0, this, [this] { Turn(); });
  }
  // Catches a dialog that never opened or that closed too early: next_ then stops short of the
  // number of steps.
  ~TSettingsDialogDriver() override {
    EXPECT_EQ(next_, steps_.size()) << "steps left when the command returned";
  }

  // Searches the whole child tree by the "controlId" property. Gives nullptr when no child carries
  // the id.
  static QWidget* Control(QWidget& dialog, int id) {
    for (QWidget* child : dialog.findChildren<QWidget*>()) {
      if (child->property("controlId").toInt() == id) return child;
    }
    return nullptr;
  }

 private:
  // Finds the dialog by its title among the visible top-level widgets, so one that is built but
  // not yet shown is passed over.
  static QWidget* OpenDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->isVisible() && widget->windowTitle() == QStringLiteral("基本設定")) return widget;
    }
    return nullptr;
  }
  void Turn() {
    // No timer is queued after the last step, which ends the chain of turns.
    if (next_ >= steps_.size()) return;
    QWidget* dialog = OpenDialog();
    // Turns without a dialog are the ones counted, so a long list of steps does not use up the
    // limit. The 1001st such turn reports the failure and queues no further timer.
    if (!dialog && ++turns_ > kTurnsToOpen) {
      ADD_FAILURE() << "the settings dialog did not open";
      return;
    }
    // One step per turn lets the dialog handle the events of a step before the next one starts.
    // The following turn is queued after the step returns, so steps cannot overlap even if one
    // runs an event loop of its own.
    if (dialog) steps_[next_++](*dialog);
    QTimer::singleShot(0, this, [this] { Turn(); });
  }

  std::vector<std::function<void(QWidget&)>> steps_;
  std::size_t next_ = 0;
  int turns_ = 0;
};

// Sends one key press per character instead of setting the text, so the edit's own input handling,
// such as a validator, sees the text as typed. A failed ASSERT leaves this function but not the
// step that called it.
void Type(QWidget& dialog, int id, const QString& text) {
  auto* edit = qobject_cast<QLineEdit*>(TSettingsDialogDriver::Control(dialog, id));
  ASSERT_NE(edit, nullptr);
  edit->clear();
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(edit, &press);
  }
}

// visualItemRect answers in viewport coordinates, so the click goes to the viewport and not to the
// list itself. Row 1 is the 5-level set, as the level counts expected below show.
void ChooseLevels(QWidget& dialog, int row) {
  auto* list = qobject_cast<QListWidget*>(TSettingsDialogDriver::Control(dialog, kListId));
  ASSERT_NE(list, nullptr);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                    list->visualItemRect(list->item(row)).center());
}

void Press(QWidget& dialog, int id) {
  QTest::mouseClick(TSettingsDialogDriver::Control(dialog, id), Qt::LeftButton);
}

// Sixty students spread over 0..100, so that every level set draws its
// own boundaries.
std::string SpreadSheet() {
  std::vector<double> totals;
  // 37 and 101 share no factor, so the 60 totals are all different: 0, 37, 74, then 111 % 101 =
  // 10, and so on.
  for (int i = 0; i < 60; ++i) totals.push_back((i * 37) % 101);
  return SingleTestSheet(100, totals);
}

// A sheet on the graph at a width within the offscreen screen's 800 pixels.
class SettingsCommand : public MainWindow {
 protected:
  void SetUp() override {
    StartWithTwoClassSheet(kWidth);
    // Replaces the two-class sheet and stays on the clipboard, where a confirmed settings dialog
    // reads it again. Reference() imports the same text, which makes the two results comparable.
    clipboard.Put(SpreadSheet());
    window->SendMessage(win::WM_COMMAND, cmd::kPaste);
    Settle();
    ASSERT_EQ(window->data->dataPresent, 1);
  }
  void RunCommand(std::vector<std::function<void(QWidget&)>> steps) {
    // Lives until Settle() is done, so the check for leftover steps comes after the command has
    // fully finished.
    TSettingsDialogDriver driver(std::move(steps));
    window->SendMessage(win::WM_COMMAND, cmd::kSettings);
    Settle();
  }
  void ExpectSaveQuestion(int answer) {
    seam.ExpectMessageBox("評価段階が変更されています。保存しますか？",
                          "ノクサ for Win32 Version 3.11a", kQuestion, answer);
  }
  // The record a Paste of the same sheet gives with that level set.
  static TRecordFixture Reference(int levels, int fiveLevelTop) {
    TRecordFixture reference(levels);
    // The target must be in place before the import, which derives the boundaries from it. Level 1
    // takes what the others leave: a top of 10 gives 4, a top of 7 gives 7.
    reference.data.targetPercent[ScaleRow(5)][5] = fiveLevelTop;
    ComputeLevelOnePercent(reference.data);
    reference.Import(SpreadSheet());
    return reference;
  }
  std::vector<int> Bounds(const TNoksData& data) const {
    // Index 0 holds the bound below level 1, so there is one entry more than there are levels: 11
    // for the 10-level set. A different level count therefore also makes two results unequal.
    return std::vector<int>(data.upperBound, data.upperBound + data.levelCount + 1);
  }
  std::vector<int> Counts(const TNoksData& data) const {
    return std::vector<int>(data.headcount, data.headcount + data.levelCount + 1);
  }

  static constexpr float kWidth = 700.0f;
};

}  // namespace

TEST_F(SettingsCommand, OkReimportsTheSheetWithTheNewLevelSet) {
  ASSERT_NE(window->subWin, nullptr);
  RunCommand({[](QWidget& dialog) {
    Type(dialog, FiveLevelEdit(5), QStringLiteral("10"));
    Type(dialog, kWidthId, QStringLiteral("760"));
    ChooseLevels(dialog, 1);
    Press(dialog, win::IDOK);
  }});
  const TRecordFixture reference = Reference(5, 10);
  // If tops of 10 and 7 gave the same boundaries, the comparisons below would pass even with the
  // typed percentage ignored.
  ASSERT_NE(Bounds(reference.data), Bounds(Reference(5, 7).data)) << "the sheet tells them apart";
  EXPECT_EQ(window->data->levelCount, 5);
  EXPECT_EQ(window->data->targetPercent[ScaleRow(5)][5], 10);
  EXPECT_EQ(window->data->targetPercent[ScaleRow(5)][1], 4) << "100 − 24 − 38 − 24 − 10";
  EXPECT_EQ(window->data->targetPercent[ScaleRow(10)][10], 2) << "the 10-level row as it was";
  EXPECT_EQ(window->data->dataPresent, 1);
  EXPECT_EQ(Bounds(*window->data), Bounds(reference.data));
  EXPECT_EQ(Counts(*window->data), Counts(reference.data));
  EXPECT_EQ(window->data->BuildResultText(), reference.data.BuildResultText());
  EXPECT_EQ(window->windowWidth, 760.0f);
  EXPECT_EQ(window->GetWindowRect().Width(), 760);
  EXPECT_EQ(window->GetWindowRect().Height(), 480);
  ASSERT_NE(window->subWin, nullptr);
  EXPECT_TRUE(window->subWin->IsWindow()) << "the distribution window is made again";
  EXPECT_EQ(win::Cp932ToUtf8(window->subWin->GetCaption()), "5 段階評価モード（ 100 点満点）");
  EXPECT_EQ(window->firstPaintPending, 1);
}

TEST_F(SettingsCommand, OkWithoutChangesStillReadsTheClipboardAgain) {
  SetLevelFile(*window, "/somewhere/old.nks");
  // The paste in SetUp already gave the reference boundaries. Without this change the test would
  // pass even if OK read nothing.
  window->data->upperBound[5] = 1;  // as a drag would have left it
  RunCommand({[](QWidget& dialog) { Press(dialog, win::IDOK); }});
  const TRecordFixture reference = Reference(10, 7);
  EXPECT_EQ(Bounds(*window->data), Bounds(reference.data));
  EXPECT_EQ(window->levelFilePath, "") << "as after a Paste";
}

TEST_F(SettingsCommand, CancelChangesNothingButAnAppliedWidth) {
  // Unsaved levels would bring up the save question if Cancel took the same path as OK.
  MarkLevelsUnsaved(*window);
  const std::vector<int> bounds = Bounds(*window->data);
  // Comparing the pointer shows that the distribution window was kept and not made again.
  TNoksSubWin* before = window->subWin;
  const win::TRect outer = window->GetWindowRect();
  RunCommand({[](QWidget& dialog) {
    Type(dialog, TenLevelEdit(10), QStringLiteral("4"));
    Type(dialog, kWidthId, QStringLiteral("650"));
    ChooseLevels(dialog, 1);
    Press(dialog, win::IDCANCEL);
  }});
  EXPECT_EQ(window->data->levelCount, 10);
  EXPECT_EQ(window->data->targetPercent[ScaleRow(10)][10], 2);
  EXPECT_EQ(Bounds(*window->data), bounds);
  EXPECT_EQ(window->subWin, before);
  EXPECT_TRUE(window->dirty) << "nothing was asked";
  EXPECT_EQ(window->GetWindowRect(), outer) << "the window keeps its size for now";
  EXPECT_EQ(window->windowWidth, 650.0f) << "the applied width waits for the next placement";
  // The levels are still unsaved, so the Paste asks. No lets it go on, and placing the new sheet
  // turns the width of 700 into 650.
  ExpectSaveQuestion(win::IDNO);
  window->SendMessage(win::WM_COMMAND, cmd::kPaste);
  Settle();
  EXPECT_EQ(window->GetWindowRect().Width(), 650) << "the next sheet takes it";
}

// The name labels the test instance. fileDialog is set for the answer that leads on to Save As.
struct TUnsavedCase {
  const char* name;
  int answer;
  bool fileDialog;
};

class SettingsCommandUnsaved : public SettingsCommand,
                               public testing::WithParamInterface<TUnsavedCase> {};

// Unlike Paste, the command goes on whatever the answer, and also when the
// file dialog is cancelled.
TEST_P(SettingsCommandUnsaved, TheQuestionNeverStopsTheCommand) {
  MarkLevelsUnsaved(*window);
  ExpectSaveQuestion(GetParam().answer);
  // No level file is named yet, so Yes has to ask for one. nullopt stands for a file dialog closed
  // without a choice.
  if (GetParam().fileDialog) seam.ExpectFileDialog(Kind::kSave, kLevelFilter, "", std::nullopt);
  RunCommand({[](QWidget& dialog) {
    ChooseLevels(dialog, 1);
    Press(dialog, win::IDOK);
  }});
  // Holds even where nothing was saved: the fresh import replaces the levels the question was
  // about.
  EXPECT_FALSE(window->dirty);
  EXPECT_EQ(window->data->levelCount, 5);
  EXPECT_EQ(Bounds(*window->data), Bounds(Reference(5, 7).data));
}

INSTANTIATE_TEST_SUITE_P(Answers, SettingsCommandUnsaved,
                         testing::Values(TUnsavedCase{"No", win::IDNO, false},
                                         TUnsavedCase{"Cancel", win::IDCANCEL, false},
                                         TUnsavedCase{"YesThenNoFile", win::IDYES, true}),
                         case_names::ByName());

TEST_F(SettingsCommand, YesSavesTheBoundariesBeforeTheyAreRecomputed) {
  MarkLevelsUnsaved(*window);
  // Makes the boundaries differ from the proposed ones, so the saved set and the recomputed set
  // can be told apart.
  window->data->upperBound[1] = window->data->upperBound[2];  // as a drag would have left it
  const std::vector<int> dragged = Bounds(*window->data);
  const std::string saved = Folder() + "kept.nks";
  ExpectSaveQuestion(win::IDYES);
  seam.ExpectFileDialog(Kind::kSave, kLevelFilter, "", saved);
  RunCommand({[](QWidget& dialog) { Press(dialog, win::IDOK); }});
  // The file is loaded into a separate record, because the window's own boundaries have been
  // recomputed by now.
  TRecordFixture check(10);
  check.Import(SpreadSheet());
  ASSERT_TRUE(check.data.LoadLevelFile(saved));
  EXPECT_EQ(Bounds(check.data), dragged);
  EXPECT_NE(Bounds(*window->data), dragged) << "then proposed afresh";
  EXPECT_FALSE(window->dirty);
}

// The new level set is taken over before the clipboard is read, so a failed import clears the
// sheet but leaves the choice of 5 levels.
TEST_F(SettingsCommand, OkWithoutASheetOnTheClipboardReportsTheImport) {
  clipboard.Put(Sjis("無効\r\n"));
  seam.ExpectMessageBox("　クリップボードに有効なデータがありません。", "読込みミス",
                        win::MB_ICONEXCLAMATION | win::MB_HELP, win::IDOK);
  RunCommand({[](QWidget& dialog) {
    ChooseLevels(dialog, 1);
    Press(dialog, win::IDOK);
  }});
  EXPECT_EQ(window->data->dataPresent, 0);
  EXPECT_EQ(window->data->levelCount, 5) << "kept for the next sheet";
}
