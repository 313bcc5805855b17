/*
 * Checks a tracked pop-up menu from filling to destruction: its items, what a choice or dismissal
 * sends to the owner, changes made just before it shows, and its placement. TrackPopupMenu blocks
 * until the menu closes, so each user action is queued first with WhenShown and runs inside that
 * call. Posted commands arrive only with DeliverPosted, so tests call it before they read the
 * owner's final log. The owner and a filled four-item menu are shared through the fixture and
 * built anew for each test.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>

#include "menu_windows.h"
#include "platform/qt/menu/menu_handle.h"
#include "resources/command_ids.h"

namespace {

using Log = std::vector<std::string>;

// The graph's pop-up menu while the standard view and the distribution
// window are shown.
void FillGraphMenu(win::TPopupMenu& popup) {
  // The tests rely on this order: positions 0, 1 and 3 are commands and position 2 is the
  // separator.
  popup.AppendMenu(win::MF_STRING, cmd::kView, Cp932("印刷イメージ表示(&P)"));
  popup.AppendMenu(win::MF_STRING, cmd::kDistribution, Cp932("人数分布ウィンドウを閉じる(&W)"));
  popup.AppendMenu(win::MF_SEPARATOR);
  popup.AppendMenu(win::MF_STRING, cmd::kGraphHelp, Cp932("ヘルプ(&H)"));
}

class PopupMenu : public testing::Test {
 protected:
  void SetUp() override {
    CreateAndShow(owner);
    FillGraphMenu(popup);
  }
  // What the user does once the tracked menu has shown.
  void WhenShown(std::function<void(QMenu&)> act) {
    // The zero timer cannot fire until an event loop runs, which is the one inside TrackPopupMenu.
    // Call WhenShown before tracking, once for each tracking.
    QTimer::singleShot(0, [this, act] {
      QMenu* menu = MenuOf(popup.GetHandle());
      ASSERT_NE(menu, nullptr);
      ASSERT_TRUE(menu->isVisible()) << "the menu shows while it is tracked";
      act(*menu);
      // A menu that act leaves open is hidden here, otherwise TrackPopupMenu would not return.
      if (menu->isVisible()) menu->hide();
    });
  }
  static void Click(QMenu& menu, unsigned id) {
    // Clicks the middle of the item's rectangle, so the menu must already be laid out and the id
    // must exist in it.
    QTest::mouseClick(&menu, Qt::LeftButton, {},
                      menu.actionGeometry(ItemAction(&menu, id)).center());
  }

  // The empty name leaves the owner without a menu bar, so the logged init entries come from the
  // pop-up alone.
  TMenuRecorder owner{""};
  win::TPopupMenu popup;
};

}  // namespace

TEST_F(PopupMenu, HoldsTheAppendedItemsInOrder) {
  ASSERT_EQ(popup.GetMenuItemCount(), 4);
  EXPECT_EQ(popup.GetMenuItemID(0), static_cast<unsigned>(cmd::kView));
  EXPECT_EQ(popup.GetMenuItemID(1), static_cast<unsigned>(cmd::kDistribution));
  EXPECT_EQ(popup.GetMenuState(2, win::MF_BYPOSITION), win::MF_SEPARATOR);
  EXPECT_EQ(popup.GetMenuItemID(3), static_cast<unsigned>(cmd::kGraphHelp));
  EXPECT_EQ(MenuOf(popup.GetHandle())->actions()[1]->text(),
            QStringLiteral("人数分布ウィンドウを閉じる(&W)"));
}

TEST_F(PopupMenu, AChosenItemReachesTheOwnerAfterTheMenuHasClosed) {
  WhenShown([](QMenu& menu) { Click(menu, cmd::kDistribution); });
  EXPECT_EQ(popup.TrackPopupMenu(win::TPM_RIGHTBUTTON, 200, 150, 0, owner.GetHandle()), 1);
  // Tracking has already returned here, yet the log holds no command until DeliverPosted runs.
  EXPECT_EQ(owner.log, (Log{"init 0"})) << "the command is posted";
  DeliverPosted();
  EXPECT_EQ(owner.log, (Log{"init 0", "command 503"}));
  // One entry, false: the single command arrived when no pop-up was open any more.
  EXPECT_EQ(owner.menuOpenAtCommand, std::vector<bool>{false});
  ASSERT_EQ(owner.inits.size(), 1u);
  EXPECT_EQ(owner.inits[0].menu, popup.GetHandle());
  EXPECT_FALSE(owner.inits[0].visible) << "sent before the menu shows";
}

TEST_F(PopupMenu, DismissingTheMenuSendsNothing) {
  WhenShown([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_Escape); });
  // The result is 1 even though nothing was chosen; without TPM_RETURNCMD it does not tell a
  // choice from a dismissal.
  EXPECT_EQ(popup.TrackPopupMenu(win::TPM_RIGHTBUTTON, 200, 150, 0, owner.GetHandle()), 1);
  DeliverPosted();
  EXPECT_EQ(owner.log, (Log{"init 0"}));
}

TEST_F(PopupMenu, AGrayedItemCannotBeChosen) {
  popup.EnableMenuItem(cmd::kGraphHelp, win::MF_GRAYED);
  WhenShown([](QMenu& menu) {
    Click(menu, cmd::kGraphHelp);
    // Triggers the action directly as well, since a disabled QAction must ignore that route too
    // and not just the mouse.
    ItemAction(&menu, cmd::kGraphHelp)->trigger();
  });
  popup.TrackPopupMenu(win::TPM_RIGHTBUTTON, 200, 150, 0, owner.GetHandle());
  DeliverPosted();
  EXPECT_EQ(owner.log, (Log{"init 0"}));
}

TEST_F(PopupMenu, ReturnCmdHandsTheChoiceBackInsteadOfPostingIt) {
  WhenShown([](QMenu& menu) { ItemAction(&menu, cmd::kGraphHelp)->trigger(); });
  EXPECT_EQ(
      popup.TrackPopupMenu(win::TPM_RETURNCMD | win::TPM_NONOTIFY, 200, 150, 0, owner.GetHandle()),
      cmd::kGraphHelp);
  // The same menu is tracked a second time and closed without a choice, which answers 0 instead of
  // an id.
  WhenShown([](QMenu& menu) { menu.hide(); });
  EXPECT_EQ(
      popup.TrackPopupMenu(win::TPM_RETURNCMD | win::TPM_NONOTIFY, 200, 150, 0, owner.GetHandle()),
      0);
  // Delivers whatever is pending first, so a command posted by mistake would show up in the log.
  DeliverPosted();
  EXPECT_EQ(owner.log, Log{}) << "neither a command nor, with TPM_NONOTIFY, WM_INITMENUPOPUP";
}

TEST_F(PopupMenu, TheOwnersHandlerMayChangeItemsBeforeTheMenuShows) {
  // The hook gets only the handle and wraps it in a TMenu; the change keeps the command id and
  // replaces the text.
  owner.afterInitMenuPopup = [](win::HMENU opened) {
    win::TMenu(opened).ModifyMenu(cmd::kView, win::MF_BYCOMMAND | win::MF_STRING, cmd::kView,
                                  Cp932("標準表示(&N)"));
  };
  QString shown;
  // Reads the first item while the menu is on screen, which shows that the change came in time.
  WhenShown([&shown](QMenu& menu) { shown = menu.actions()[0]->text(); });
  popup.TrackPopupMenu(win::TPM_RIGHTBUTTON, 200, 150, 0, owner.GetHandle());
  EXPECT_EQ(shown, QStringLiteral("標準表示(&N)"));
}

// One alignment: the flags, and how far the menu's top left corner must lie from the tracked
// point.
struct TAlignCase {
  const char* name;
  unsigned flags;
  // Where the point lies on the menu, in halves of its width and height.
  int xHalves, yHalves;
};

TEST_F(PopupMenu, TheAlignFlagsPlaceTheMenuAroundThePoint) {
  const TAlignCase cases[] = {
      {"left top", win::TPM_LEFTALIGN | win::TPM_TOPALIGN, 0, 0},
      {"centre", win::TPM_CENTERALIGN | win::TPM_VCENTERALIGN, 1, 1},
      {"right bottom", win::TPM_RIGHTALIGN | win::TPM_BOTTOMALIGN, 2, 2},
  };
  const QPoint point(300, 250);
  for (const TAlignCase& c : cases) {
    QRect geometry;
    // The size is known only once the menu is shown, so the geometry is captured there and the
    // expected corner is worked out afterwards.
    WhenShown([&geometry](QMenu& menu) { geometry = menu.geometry(); });
    popup.TrackPopupMenu(c.flags | win::TPM_NONOTIFY, point.x(), point.y(), 0, owner.GetHandle());
    // Multiplies before dividing, so two halves give the full size even when it is odd. With a
    // width of 121, centre gives 300 - 60 = 240 and right gives 300 - 121 = 179.
    const QPoint expected(point.x() - c.xHalves * geometry.width() / 2,
                          point.y() - c.yHalves * geometry.height() / 2);
    EXPECT_EQ(geometry.topLeft(), expected) << c.name;
  }
}

TEST_F(PopupMenu, ItsWidgetGoesWithIt) {
  // Kept outside the block so that the handle can still be looked up after its menu is destroyed.
  win::HMENU handle = nullptr;
  {
    win::TPopupMenu closing;
    closing.AppendMenu(win::MF_STRING, cmd::kCloseDistribution, Cp932("閉じる(&X)"));
    handle = closing.GetHandle();
    EXPECT_NE(MenuOf(handle), nullptr);
  }
  EXPECT_EQ(MenuOf(handle), nullptr);
  EXPECT_FALSE(win::TMenu(handle).IsOK());
}
