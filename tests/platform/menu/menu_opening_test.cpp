/*
 * Opens the Qt menus of a shown window and checks which messages the window gets and when. Opening
 * a menu sends the init message at once, before the menu is visible, so the handler can still
 * change what will be shown. Choosing an item only posts its command, which reaches the log when
 * DeliverPosted runs the queue, after the menu has closed. The log keeps both kinds in order, and
 * the fixture hides the menus after each test.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QtTest/QTest>

#include "menu_windows.h"
#include "platform/qt/menu/menu_handle.h"
#include "resources/command_ids.h"

namespace {

constexpr int kEditMenu = 1;
constexpr int kViewMenu = 2;
constexpr int kOptionsMenu = 4;
// Counted inside the options menu, where an item and a separator come first.
constexpr int kCursorShapeInOptions = 2;

using Log = std::vector<std::string>;

class MenuOpening : public testing::Test {
 protected:
  void SetUp() override { CreateAndShow(window); }
  void TearDown() override {
    // An open Qt popup grabs mouse and keyboard, so none may stay open into the next test.
    for (QMenu* menu : MenuBarOf(window)->findChildren<QMenu*>()) menu->hide();
  }
  // Opens the menu as a click on the bar does.
  static void Open(QMenu* menu) {
    ASSERT_NE(menu, nullptr);
    // popup returns at once, unlike exec, so the test can go on while the menu is open.
    menu->popup(QPoint(50, 50));
  }

  TMenuRecorder window;
};

}  // namespace

TEST_F(MenuOpening, SendsInitMenuPopupWithTheMenuAndItsPositionBeforeItShows) {
  QMenu* edit = BarMenu(window, kEditMenu);
  Open(edit);
  EXPECT_EQ(window.log, (Log{"init 1"}));
  ASSERT_EQ(window.inits.size(), 1u);
  EXPECT_EQ(window.inits[0].menu, win::TMenu(window.GetHandle()).GetSubMenu(kEditMenu));
  EXPECT_FALSE(window.inits[0].visible) << "sent before the menu shows";
  EXPECT_TRUE(edit->isVisible());
}

TEST_F(MenuOpening, ASubmenuOfASubmenuReportsItsPositionInItsOwnMenu) {
  QMenu* options = BarMenu(window, kOptionsMenu);
  Open(options);
  QMenu* cursorShape = options->actions()[kCursorShapeInOptions]->menu();
  Open(cursorShape);
  // Each number is a place in the menu's direct parent: 4 in the bar, then 2 in the options menu.
  EXPECT_EQ(window.log, (Log{"init 4", "init 2"}));
  EXPECT_EQ(window.inits[1].menu, win::ToHmenu(cursorShape));
}

// The program's handler sets every item's state each time; the menu shows
// what it set.
TEST_F(MenuOpening, WhatTheHandlerSetsIsWhatTheMenuShows) {
  window.onInitMenuPopup = [](win::TMenu& bar) {
    // Paste belongs to the edit menu though the view menu is the one opening: the handler gets the
    // whole bar and may change items anywhere in it.
    bar.EnableMenuItem(cmd::kPaste, win::MF_BYCOMMAND | win::MF_DISABLED | win::MF_GRAYED);
    bar.CheckMenuItem(cmd::kDistribution, win::MF_BYCOMMAND | win::MF_CHECKED);
    bar.ModifyMenu(cmd::kView, win::MF_BYCOMMAND | win::MF_STRING, cmd::kView,
                   Cp932("印刷イメージ(&P)"));
  };
  Open(BarMenu(window, kViewMenu));
  QWidget* bar = MenuBarOf(window);
  EXPECT_FALSE(ItemAction(bar, cmd::kPaste)->isEnabled());
  EXPECT_TRUE(ItemAction(bar, cmd::kDistribution)->isChecked());
  EXPECT_EQ(BarMenu(window, kViewMenu)->actions()[0]->text(), QStringLiteral("印刷イメージ(&P)"));
  EXPECT_EQ(win::TMenu(window.GetHandle()).GetMenuState(cmd::kPaste),
            win::MF_DISABLED | win::MF_GRAYED);
}

// The menu's owner gets WM_HELP, not the F1 accelerator's command, and
// decides itself whether the menu closes.
TEST_F(MenuOpening, F1InAnOpenMenuSendsHelpToItsWindowAndLeavesTheMenuOpen) {
  QMenu* options = BarMenu(window, kOptionsMenu);
  Open(options);
  QMenu* cursorShape = options->actions()[kCursorShapeInOptions]->menu();
  for (QMenu* menu : {options, cursorShape}) {
    // The submenu is opened only at its own turn, so that the options menu is the topmost one when
    // it gets the first F1.
    if (menu == cursorShape) Open(cursorShape);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    // Opening has logged an init line, which is dropped so that only the effect of F1 is compared.
    window.log.clear();
    QTest::keyClick(menu, Qt::Key_F1);
    DeliverPosted();
    EXPECT_EQ(window.log, (Log{"help"}));
    EXPECT_TRUE(menu->isVisible());
  }
}

TEST_F(MenuOpening, AClickedItemSendsItsCommandAfterTheMenuHasClosed) {
  QMenu* edit = BarMenu(window, kEditMenu);
  Open(edit);
  // The menu must be on screen before the click, which is aimed at the item's place in the
  // laid-out menu.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
  QAction* copy = ItemAction(edit, cmd::kCopy);
  QTest::mouseClick(edit, Qt::LeftButton, {}, edit->actionGeometry(copy).center());
  EXPECT_FALSE(edit->isVisible());
  EXPECT_EQ(window.log, (Log{"init 1"})) << "posted, as Windows does";
  DeliverPosted();
  EXPECT_EQ(window.log, (Log{"init 1", "command 202"}));
  // One command came, and no menu was open when it arrived.
  EXPECT_EQ(window.menuOpenAtCommand, std::vector<bool>{false});
}

TEST_F(MenuOpening, ATriggeredItemGivesItsCommandOnce) {
  ItemAction(MenuBarOf(window), cmd::kVersion)->trigger();
  DeliverPosted();
  // A second run of the queue would bring out a duplicate command, if one had been posted.
  DeliverPosted();
  EXPECT_EQ(window.log, (Log{"command 999"}));
}

TEST_F(MenuOpening, DisabledOrGrayedItemsCannotBeChosen) {
  // Tries both states and both ways of choosing: a mouse click on the grayed Paste and a direct
  // trigger of the disabled Copy. Only the init line from opening may be logged.
  win::TMenu bar(window.GetHandle());
  bar.EnableMenuItem(cmd::kPaste, win::MF_GRAYED);
  bar.EnableMenuItem(cmd::kCopy, win::MF_DISABLED);
  QMenu* edit = BarMenu(window, kEditMenu);
  Open(edit);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(edit));
  QTest::mouseClick(edit, Qt::LeftButton, {},
                    edit->actionGeometry(ItemAction(edit, cmd::kPaste)).center());
  ItemAction(edit, cmd::kCopy)->trigger();
  DeliverPosted();
  EXPECT_EQ(window.log, (Log{"init 1"}));
}

TEST_F(MenuOpening, ChoosingACheckedItemLeavesItsCheckToTheProgram) {
  win::TMenu bar(window.GetHandle());
  bar.CheckMenuItem(cmd::kInternet, win::MF_CHECKED);
  // A checkable QAction flips its own check when triggered. The mark must still be there
  // afterwards, both for the program and on screen, because changing it is up to the command's
  // handler.
  ItemAction(MenuBarOf(window), cmd::kInternet)->trigger();
  DeliverPosted();
  EXPECT_EQ(window.log, (Log{"command 302"}));
  EXPECT_EQ(bar.GetMenuState(cmd::kInternet), win::MF_CHECKED);
  EXPECT_TRUE(ItemAction(MenuBarOf(window), cmd::kInternet)->isChecked());
}
