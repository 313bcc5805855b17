/*
 * Compares the menu bar built from the registered template with a full listing of its texts and
 * ids, and checks its first state, its place in the window and its lifetime. The tests look at the
 * menu from two sides: through win::TMenu, as program code does, and through the QAction objects
 * that the user sees. Both must agree. Each test creates its own TMenuRecorder, whose constructor
 * registers the template, so no test depends on another.
 */
#include <gtest/gtest.h>

#include <QMenuBar>
#include <string>
#include <vector>

#include "menu_windows.h"
#include "platform/api/system_metrics.h"
#include "platform/host/encoding.h"
#include "resources/command_ids.h"

namespace {

using Listing = std::vector<std::string>;

// One line per item as the user sees it and the program names it: the
// shown text with its id, "----" for a separator, submenus indented.
void ListMenu(win::TMenu menu, const QWidget& shown, const std::string& indent, Listing& lines) {
  const QList<QAction*> actions = shown.actions();
  // Both sides must have the same length, since the loop uses one position for both. ASSERT leaves
  // only this call: a mismatch in a submenu ends that submenu's listing, and the caller goes on.
  ASSERT_EQ(menu.GetMenuItemCount(), actions.size());
  for (int position = 0; position < menu.GetMenuItemCount(); ++position) {
    const QAction& action = *actions[position];
    const std::string text = action.text().toStdString();
    // Separators and submenus are sorted out first, because only a plain item has a command id to
    // print.
    if (action.isSeparator()) {
      lines.push_back(indent + "----");
    } else if (const win::HMENU submenu = menu.GetSubMenu(position)) {
      lines.push_back(indent + text);
      ListMenu(win::TMenu(submenu), *action.menu(), indent + "  ", lines);
    } else {
      lines.push_back(indent + std::to_string(menu.GetMenuItemID(position)) + " " + text);
    }
    // Runs for submenu titles as well as items, so each title is read back through the handle too.
    EXPECT_EQ(menu.GetMenuString(static_cast<unsigned>(position), win::MF_BYPOSITION),
              win::Utf8ToCp932(text))
        << "the CP932 text the program reads back is the text shown";
  }
}

// Two spaces stand for each level of depth, and the text after a tab is part of the item. The
// order counts: the cursor shapes run 404, 403, 402 because that is how they are shown.
const Listing kMainMenu = {
    "ファイル(&F)",
    "  102 開く(&O)\tCtrl+O",
    "  103 上書き保存(&S)\tCtrl+S",
    "  104 名前を付けて保存(&A)",
    "  ----",
    "  107 ページ設定(&U)",
    "  106 グラフの印刷(&P)\tCtrl+P",
    "  ----",
    "  108 ノクサの終了(&X)",
    "編集(&E)",
    "  202 コピー(&C)\tCtrl+C",
    "  203 貼り付け(&P)\tCtrl+V",
    "表示(&V)",
    "  501 表示の切り替え(&P)",
    "  ----",
    "  503 人数分布ウィンドウ(&W)\tCtrl+W",
    "ツール(&T)",
    "  601 電卓(&C)",
    "オプション(&O)",
    "  301 基本設定(&E)",
    "  ----",
    "  カーソルの形状(&C)",
    "    404 シンプル(&S)",
    "    403 ロケット(&R)",
    "    402 小鳥(&B)",
    "  使用する年号(&Y)",
    "    411 宇宙暦(&S)",
    "    412 西暦(&A)",
    "    413 平成(&H)",
    "  302 インターネット(&I)",
    "  303 電卓の設定(&D)",
    "  304 使用者名の登録(&N)",
    "ヘルプ(&H)",
    "  901 ノクサ入門(&N)",
    "  902 トピックの検索(&H)\tF1",
    "  ----",
    "  903 使用上の注意(&C)",
    "  ----",
    "  908 サポート情報(&S)",
    "  999 ヴァージョン情報(&A)",
};

// The command ids of the items in kMainMenu, without separators and submenu titles, which have
// none. A new menu item must be added here as well, or the test of the starting state passes over
// it.
const unsigned kAllItems[] = {
    cmd::kOpen,         cmd::kSave,         cmd::kSaveAs,     cmd::kPageSetup,
    cmd::kPrintGraph,   cmd::kExit,         cmd::kCopy,       cmd::kPaste,
    cmd::kView,         cmd::kDistribution, cmd::kCalculator, cmd::kSettings,
    cmd::kCursorSimple, cmd::kCursorRocket, cmd::kCursorBird, cmd::kEraSpace,
    cmd::kEraWestern,   cmd::kEraHeisei,    cmd::kInternet,   cmd::kCalculatorSetting,
    cmd::kUserName,     cmd::kIntroduction, cmd::kHelpTopics, cmd::kCautions,
    cmd::kSupport,      cmd::kVersion,
};

}  // namespace

TEST(MainMenu, HoldsEveryItemWithItsIdAndText) {
  TMenuRecorder window;
  CreateAndShow(window);
  win::TMenu bar(window.GetHandle());
  ASSERT_TRUE(bar.IsOK());
  Listing lines;
  ListMenu(bar, *MenuBarOf(window), "", lines);
  EXPECT_EQ(lines, kMainMenu);
}

TEST(MainMenu, StartsWithEveryItemEnabledAndNoneChecked) {
  TMenuRecorder window;
  CreateAndShow(window);
  win::TMenu bar(window.GetHandle());
  for (const unsigned id : kAllItems) {
    // The whole state is compared, so a check mark would fail here too. The action is then tested
    // separately, because the state read by the program and the one on screen could differ.
    EXPECT_EQ(bar.GetMenuState(id, win::MF_BYCOMMAND), win::MF_ENABLED) << id;
    const QAction* action = ItemAction(MenuBarOf(window), id);
    ASSERT_NE(action, nullptr) << id;
    EXPECT_TRUE(action->isEnabled()) << id;
    EXPECT_FALSE(action->isChecked()) << id;
  }
}

// The accelerators shown after the tab are text only: a real shortcut would
// bypass the accelerator table and its menu check.
TEST(MainMenu, ShowsAcceleratorsAsTextWithoutShortcuts) {
  TMenuRecorder window;
  CreateAndShow(window);
  // findChildren searches all depths by default. The check that it found something keeps the loop
  // from passing with nothing to look at.
  const QList<QAction*> all = MenuBarOf(window)->findChildren<QAction*>();
  ASSERT_FALSE(all.isEmpty());
  for (const QAction* action : all)
    EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
}

TEST(MainMenu, AppearsInTheMenuBarStripWhenTheWindowShows) {
  TMenuRecorder window;
  CreateAndShow(window);
  const QMenuBar* bar = MenuBarOf(window);
  ASSERT_NE(bar, nullptr) << "no wrapper asked for it: showing the window built it";
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->geometry(), QRect(0, 0, window.GetClientRect().Width(), win::kMenuBarHeight));
  // 300 is the height TMenuRecorder asks for. The client area is what remains after two frame
  // edges, the caption and the menu bar.
  EXPECT_EQ(window.GetClientRect().Height(),
            300 - 2 * win::kFrameThickness - win::kCaptionHeight - win::kMenuBarHeight);
}

TEST(MainMenu, IsThereForTheWrapperThatSetupWindowCreates) {
  class TWrapsInSetup : public TMenuRecorder {
   public:
    // Starts at -1, so that a SetupWindow that never ran can be told from a menu without items.
    int itemsSeenInSetup = -1;

   protected:
    void SetupWindow() override {
      TMenuRecorder::SetupWindow();
      itemsSeenInSetup = win::TMenu(GetHandle()).GetMenuItemCount();
    }
  };
  TWrapsInSetup window;
  ASSERT_TRUE(window.Create());
  // The six titles of the bar itself; items inside submenus are not counted. The window is created
  // but never shown, so the menu must exist before showing.
  EXPECT_EQ(window.itemsSeenInSetup, 6);
}

TEST(MainMenu, IsAbsentWithoutAnAssignedOrRegisteredMenu) {
  TMenuRecorder plain("");
  CreateAndShow(plain);
  EXPECT_EQ(win::GetMenu(plain.GetHandle()), nullptr);
  EXPECT_EQ(MenuBarOf(plain), nullptr);
  // This name is assigned to the window but has no registered template, unlike the empty name
  // above, for which the recorder assigns nothing.
  TMenuRecorder unknown("IDM_NOT_THERE");
  CreateAndShow(unknown);
  EXPECT_EQ(win::GetMenu(unknown.GetHandle()), nullptr);
}

TEST(MainMenu, WrapperOfADestroyedWindowAnswersNoItem) {
  TMenuRecorder window;
  CreateAndShow(window);
  // The wrapper is made while the window lives and used after Destroy. Its calls must then answer
  // kNoMenuItem, the same as for an unknown item.
  win::TMenu bar(window.GetHandle());
  window.Destroy();
  EXPECT_FALSE(bar.IsOK());
  EXPECT_EQ(bar.GetMenuState(cmd::kPaste, win::MF_BYCOMMAND), win::kNoMenuItem);
  EXPECT_EQ(bar.EnableMenuItem(cmd::kPaste, win::MF_GRAYED), win::kNoMenuItem);
}
