/*
 * Tests reading and changing single menu items through win::TMenu: graying, checking, replacing,
 * and finding them by command id or by position. The fixture shows a fresh window for each test,
 * so changes made to the menu do not leak into the next one. Most changes are checked twice, by
 * the state or text that TMenu reads back and by the QAction on screen. Calls that change a state
 * answer the previous one, or kNoMenuItem if there is no such item.
 */
#include <gtest/gtest.h>

#include <QMenu>

#include "menu_windows.h"
#include "platform/host/encoding.h"
#include "resources/command_ids.h"

namespace {

// An id that no item of the menu has.
constexpr unsigned kMissing = 777;
// Positions count from 0, so this is the third title of the bar.
constexpr int kViewMenu = 2;

class MenuItems : public testing::Test {
 protected:
  void SetUp() override { CreateAndShow(window); }
  win::TMenu Bar() const { return win::TMenu(window.GetHandle()); }
  // The item's action; a missing one fails the test where it is used.
  QAction& Action(unsigned id) {
    QAction* action = ItemAction(MenuBarOf(window), id);
    // ADD_FAILURE records the failure but does not leave the function, so a valid reference is
    // still needed. It is given missing_, an action that belongs to no menu.
    if (!action) ADD_FAILURE() << "no item " << id;
    return action ? *action : missing_;
  }

  TMenuRecorder window;

 private:
  QAction missing_;
};

struct TEnableCase {
  const char* name;
  unsigned flags;
  unsigned state;  // what GetMenuState reads afterwards
  bool shownEnabled;
};

}  // namespace

TEST_F(MenuItems, EnableMenuItemSetsTheStateAndAnswersThePreviousOne) {
  const TEnableCase cases[] = {
      {"grayed", win::MF_GRAYED, win::MF_GRAYED, false},
      {"disabled and grayed", win::MF_DISABLED | win::MF_GRAYED, win::MF_DISABLED | win::MF_GRAYED,
       false},
      {"disabled only", win::MF_DISABLED, win::MF_DISABLED, false},
      {"enabled", win::MF_ENABLED, win::MF_ENABLED, true},
  };
  win::TMenu bar = Bar();
  // Carries the state from one row to the next, so the order of the rows matters: the second call
  // must answer MF_GRAYED, which the first row set. Before the first row the item is enabled.
  unsigned previous = win::MF_ENABLED;
  for (const TEnableCase& c : cases) {
    EXPECT_EQ(bar.EnableMenuItem(cmd::kPaste, win::MF_BYCOMMAND | c.flags), previous) << c.name;
    EXPECT_EQ(bar.GetMenuState(cmd::kPaste, win::MF_BYCOMMAND), c.state) << c.name;
    EXPECT_EQ(Action(cmd::kPaste).isEnabled(), c.shownEnabled) << c.name;
    previous = c.state;
  }
}

TEST_F(MenuItems, CheckMenuItemKeepsTheEnableStateApart) {
  win::TMenu bar = Bar();
  // Grayed first to show that the two states do not mix: CheckMenuItem answers only the check
  // mark, here MF_UNCHECKED, while GetMenuState reports both.
  bar.EnableMenuItem(cmd::kDistribution, win::MF_GRAYED);
  EXPECT_EQ(bar.CheckMenuItem(cmd::kDistribution, win::MF_CHECKED), win::MF_UNCHECKED);
  EXPECT_EQ(bar.GetMenuState(cmd::kDistribution), win::MF_CHECKED | win::MF_GRAYED);
  EXPECT_TRUE(Action(cmd::kDistribution).isChecked());
  EXPECT_EQ(bar.CheckMenuItem(cmd::kDistribution, win::MF_UNCHECKED), win::MF_CHECKED);
  EXPECT_EQ(bar.GetMenuState(cmd::kDistribution), win::MF_GRAYED);
  EXPECT_FALSE(Action(cmd::kDistribution).isChecked());
}

TEST_F(MenuItems, ModifyMenuReplacesTextAndIdWhereTheItemStands) {
  win::TMenu bar = Bar();
  win::TMenu view(bar.GetSubMenu(kViewMenu));
  // The address is kept to prove later that the item was changed in place.
  QAction* shown = &Action(cmd::kView);
  // Grayed on purpose, so that the enabled state found after ModifyMenu can only come from that
  // call.
  bar.EnableMenuItem(cmd::kView, win::MF_GRAYED);
  ASSERT_TRUE(bar.ModifyMenu(cmd::kView, win::MF_BYCOMMAND | win::MF_STRING, cmd::kView,
                             Cp932("標準(&N)")));
  EXPECT_EQ(view.GetMenuItemID(0), static_cast<unsigned>(cmd::kView));
  EXPECT_EQ(view.GetMenuString(0, win::MF_BYPOSITION), Cp932("標準(&N)"));
  EXPECT_EQ(shown->text(), QStringLiteral("標準(&N)"));
  EXPECT_EQ(&Action(cmd::kView), shown) << "the same item, not a new one at the end";
  EXPECT_EQ(bar.GetMenuState(cmd::kView), win::MF_ENABLED) << "MF_STRING alone enables";

  // This time the id changes too, to 505. Lookups by the old id must fail from here on, while the
  // item stays at position 0 and the submenu keeps its three entries: two items and a separator.
  ASSERT_TRUE(bar.ModifyMenu(cmd::kView, win::MF_BYCOMMAND | win::MF_STRING | win::MF_GRAYED, 505,
                             Cp932("印刷イメージ(&P)")));
  EXPECT_EQ(bar.GetMenuState(cmd::kView), win::kNoMenuItem) << "the old id is gone";
  EXPECT_EQ(view.GetMenuItemID(0), 505u);
  EXPECT_EQ(bar.GetMenuState(505), win::MF_GRAYED);
  EXPECT_EQ(view.GetMenuItemCount(), 3);
}

TEST_F(MenuItems, ModifyMenuCannotTurnASubmenuIntoAnItem) {
  win::TMenu bar = Bar();
  EXPECT_FALSE(bar.ModifyMenu(kViewMenu, win::MF_BYPOSITION | win::MF_STRING, 1, "x"));
  EXPECT_NE(bar.GetSubMenu(kViewMenu), nullptr);
}

TEST_F(MenuItems, ItemsByPositionDescribeSubmenusAndSeparators) {
  win::TMenu bar = Bar();
  // For a submenu the state carries its number of entries in the bits from 8 up: two entries give
  // 0x200, joined with MF_POPUP.
  EXPECT_EQ(bar.GetMenuState(1, win::MF_BYPOSITION), win::MF_POPUP | 2u << 8) << "編集 holds 2";
  EXPECT_EQ(bar.GetMenuItemID(1), win::kNoMenuItem);
  win::TMenu file(bar.GetSubMenu(0));
  // The first submenu has eight entries at positions 0 to 7, with a separator at 3, so 8 is the
  // first position past the end.
  EXPECT_EQ(file.GetMenuState(3, win::MF_BYPOSITION), win::MF_SEPARATOR);
  EXPECT_EQ(file.GetMenuItemID(3), 0u);
  EXPECT_EQ(file.GetMenuItemID(8), win::kNoMenuItem) << "past the end";
  EXPECT_EQ(file.GetMenuItemID(-1), win::kNoMenuItem);
  EXPECT_EQ(file.GetSubMenu(0), nullptr);
}

TEST_F(MenuItems, AGrayedSubmenuEntryGraysTheBarItem) {
  win::TMenu bar = Bar();
  // A submenu title has no command id, so it can be reached only by position.
  EXPECT_EQ(bar.EnableMenuItem(1, win::MF_BYPOSITION | win::MF_GRAYED), win::MF_ENABLED);
  EXPECT_FALSE(MenuBarOf(window)->actions()[1]->isEnabled());
}

TEST_F(MenuItems, OperationsOnAMissingItemChangeNothing) {
  win::TMenu bar = Bar();
  // Without MF_BYPOSITION the number is taken as a command id. The last check below uses a
  // position instead, far beyond the six titles.
  EXPECT_EQ(bar.EnableMenuItem(kMissing, win::MF_GRAYED), win::kNoMenuItem);
  EXPECT_EQ(bar.CheckMenuItem(kMissing, win::MF_CHECKED), win::kNoMenuItem);
  EXPECT_EQ(bar.GetMenuState(kMissing), win::kNoMenuItem);
  EXPECT_FALSE(bar.ModifyMenu(kMissing, win::MF_STRING, 1, "x"));
  EXPECT_EQ(bar.GetMenuString(kMissing), "");
  EXPECT_EQ(bar.GetMenuState(40, win::MF_BYPOSITION), win::kNoMenuItem);
}

TEST_F(MenuItems, ItemsInNestedSubmenusAreFoundByCommand) {
  win::TMenu bar = Bar();
  EXPECT_EQ(bar.CheckMenuItem(cmd::kCursorRocket, win::MF_CHECKED), win::MF_UNCHECKED);
  EXPECT_EQ(bar.GetMenuState(cmd::kCursorRocket), win::MF_CHECKED);
  // Position 4 of the bar is the options menu, and position 2 in it, after an item and a
  // separator, is the cursor submenu. The item checked by id must show up there at position 1.
  win::TMenu options(bar.GetSubMenu(4));
  win::TMenu cursorShape(options.GetSubMenu(2));
  EXPECT_EQ(cursorShape.GetMenuState(1, win::MF_BYPOSITION), win::MF_CHECKED);
}
