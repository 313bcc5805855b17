/*
 * Tests accelerator keys at two levels: the table lookup alone, and key clicks sent to a shown
 * window. A click on an accelerator logs "init N" if its command has a menu item, then "command ID
 * accel" unless that item is grayed once the handler has run. A key that matches no accelerator
 * logs "key VK" instead. The handler in onInitMenuPopup therefore decides whether a command fires,
 * and the tests compare whole logs, so missing, extra and misplaced messages all fail.
 */
#include <gtest/gtest.h>

#include <QtTest/QTest>

#include "menu_windows.h"
#include "platform/api/accelerators.h"
#include "platform/api/window.h"
#include "platform/qt/hwnd_cast.h"
#include "resources/command_ids.h"
#include "resources/main_menu.h"

namespace {

using Log = std::vector<std::string>;

// An empty command means the lookup must find nothing. Several such rows take a key that is in the
// table and change only its modifiers: O is found with Ctrl, but not alone or with Ctrl+Shift.
struct TLookupCase {
  const char* name;
  unsigned modifiers;
  unsigned key;
  std::optional<unsigned> command;
};

const TLookupCase kLookups[] = {
    {"Ctrl+O", win::FCONTROL, 'O', cmd::kOpen},
    {"Ctrl+P prints at once", win::FCONTROL, 'P', cmd::kPrintAtOnce},
    {"Alt+F4", win::FALT, win::VK_F4, cmd::kExit},
    {"Ctrl+Insert", win::FCONTROL, win::VK_INSERT, cmd::kCopy},
    {"Shift+Insert", win::FSHIFT, win::VK_INSERT, cmd::kPaste},
    {"F1", 0, win::VK_F1, cmd::kHelpTopics},
    {"O alone", 0, 'O', std::nullopt},
    {"Ctrl+Shift+O: modifiers match exactly", win::FCONTROL | win::FSHIFT, 'O', std::nullopt},
    {"Shift+F1", win::FSHIFT, win::VK_F1, std::nullopt},
    {"Insert alone", 0, win::VK_INSERT, std::nullopt},
    {"Ctrl+X is not in the table", win::FCONTROL, 'X', std::nullopt},
};

// The log is the complete one left after Press drops the modifier keys. A row with only "init 1"
// therefore also proves that no command fired and that the key did not fall through as a plain
// key.
struct TKeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  bool pasteEnabled;
  Log log;
};

// The handler grays Paste unless the case enables it, as the program's does
// right after start; "init N" names the submenu that holds the command.
const TKeyCase kKeys[] = {
    {"Ctrl+V with Paste grayed does nothing", Qt::Key_V, Qt::ControlModifier, false, {"init 1"}},
    {"Ctrl+V with Paste enabled pastes",
     Qt::Key_V,
     Qt::ControlModifier,
     true,
     {"init 1", "command 203 accel"}},
    {"Shift+Insert pastes",
     Qt::Key_Insert,
     Qt::ShiftModifier,
     true,
     {"init 1", "command 203 accel"}},
    {"Shift+Insert with Paste grayed does nothing",
     Qt::Key_Insert,
     Qt::ShiftModifier,
     false,
     {"init 1"}},
    {"Ctrl+Insert copies",
     Qt::Key_Insert,
     Qt::ControlModifier,
     false,
     {"init 1", "command 202 accel"}},
    {"Ctrl+C copies", Qt::Key_C, Qt::ControlModifier, false, {"init 1", "command 202 accel"}},
    {"Ctrl+P has no menu item and always fires",
     Qt::Key_P,
     Qt::ControlModifier,
     false,
     {"command 116 accel"}},
    {"F1 opens the help topics",
     Qt::Key_F1,
     Qt::NoModifier,
     false,
     {"init 5", "command 902 accel"}},
    {"Alt+F4 exits", Qt::Key_F4, Qt::AltModifier, false, {"init 0", "command 108 accel"}},
    {"Ctrl+W toggles the distribution window",
     Qt::Key_W,
     Qt::ControlModifier,
     false,
     {"init 2", "command 503 accel"}},
    {"Ctrl+Shift+V is no accelerator",
     Qt::Key_V,
     Qt::ControlModifier | Qt::ShiftModifier,
     true,
     {"key 86"}},
    {"V alone is a key", Qt::Key_V, Qt::NoModifier, true, {"key 86"}},
};

class AcceleratorKeys : public testing::Test {
 protected:
  void SetUp() override { CreateAndShow(window); }
  // Replaces the window's handler. The flag is captured by value because the handler runs after
  // this call has returned. The | binds tighter than ?:, so the false branch passes both flags.
  void GrayPasteUnless(bool enabled) {
    window.onInitMenuPopup = [enabled](win::TMenu& bar) {
      bar.EnableMenuItem(cmd::kPaste,
                         enabled ? win::MF_ENABLED : win::MF_DISABLED | win::MF_GRAYED);
    };
  }
  // What the key press gives the window, without the WM_KEYDOWN of the
  // modifier keys themselves (Shift 16, Ctrl 17, Alt 18).
  Log Press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // Clearing first drops what showing the window or an earlier press logged. The log is read
    // only after DeliverPosted, so that messages posted by the click are counted.
    window.log.clear();
    QTest::keyClick(widget, key, modifiers);
    DeliverPosted();
    Log log;
    for (const std::string& line : window.log) {
      // For Ctrl+P without a table the window logs "key 17" and "key 80", and the caller gets just
      // "key 80".
      if (line != "key 17" && line != "key 16" && line != "key 18") log.push_back(line);
    }
    return log;
  }

  TMenuRecorder window;
};

}  // namespace

TEST(AcceleratorTable, FindsTheCommandOfAKeyWithExactlyItsModifiers) {
  const win::TAccelerators table(MainAccelerators());
  for (const TLookupCase& c : kLookups) {
    EXPECT_EQ(table.Command(c.key, c.modifiers), c.command) << c.name;
  }
}

TEST_F(AcceleratorKeys, KeysOfTheProgramTable) {
  for (const TKeyCase& c : kKeys) {
    // All rows share one window, whose menu keeps its state between presses, so each row sets its
    // own handler before the click.
    GrayPasteUnless(c.pasteEnabled);
    EXPECT_EQ(Press(ToWidget(window.GetHandle()), c.key, c.modifiers), c.log) << c.name;
  }
}

TEST_F(AcceleratorKeys, InitMenuPopupNamesTheSubmenuThatHoldsTheCommand) {
  GrayPasteUnless(true);
  Press(ToWidget(window.GetHandle()), Qt::Key_V, Qt::ControlModifier);
  // Stops the test before inits[0] is read if no message came, and also fails if the press sent
  // more than one.
  ASSERT_EQ(window.inits.size(), 1u);
  // Position 1 is the submenu that holds Paste, command 203. It is named in the message but not
  // popped up, hence visible is false.
  EXPECT_EQ(window.inits[0].menu, win::TMenu(window.GetHandle()).GetSubMenu(1));
  EXPECT_FALSE(window.inits[0].visible);
}

TEST_F(AcceleratorKeys, TheItemStateIsTakenAfreshAtEachPress) {
  bool pasteEnabled = true;
  // Captured by reference, so changing the variable below changes what the handler does at the
  // next press without installing a new one.
  window.onInitMenuPopup = [&pasteEnabled](win::TMenu& bar) {
    bar.EnableMenuItem(cmd::kPaste, pasteEnabled ? win::MF_ENABLED : win::MF_GRAYED);
  };
  QWidget* widget = ToWidget(window.GetHandle());
  EXPECT_EQ(Press(widget, Qt::Key_V, Qt::ControlModifier), (Log{"init 1", "command 203 accel"}));
  pasteEnabled = false;
  EXPECT_EQ(Press(widget, Qt::Key_V, Qt::ControlModifier), (Log{"init 1"}));
  pasteEnabled = true;
  EXPECT_EQ(Press(widget, Qt::Key_V, Qt::ControlModifier), (Log{"init 1", "command 203 accel"}));
}

TEST_F(AcceleratorKeys, AnItemGrayedBeforehandIsEnabledByTheHandler) {
  // The item is gray when the key arrives and the command still fires, so its state must be read
  // after the handler has run, not before.
  win::TMenu(window.GetHandle()).EnableMenuItem(cmd::kOpen, win::MF_GRAYED);
  window.onInitMenuPopup = [](win::TMenu& bar) { bar.EnableMenuItem(cmd::kOpen, win::MF_ENABLED); };
  EXPECT_EQ(Press(ToWidget(window.GetHandle()), Qt::Key_O, Qt::ControlModifier),
            (Log{"init 0", "command 102 accel"}));
}

// The distribution window is owned by the main window: keys pressed in it
// reach the main window's accelerators.
TEST_F(AcceleratorKeys, KeysInAnOwnedWindowGiveTheOwnersCommands) {
  auto* child = new win::TWindow(&window, "owned");
  child->Attr.style = win::WS_POPUP | win::WS_CAPTION | win::WS_VISIBLE;
  ASSERT_TRUE(child->Create());
  // The click goes to the owned window's widget, while the log compared is that of the main
  // window, whose menu and table answer it.
  EXPECT_EQ(Press(ToWidget(child->GetHandle()), Qt::Key_W, Qt::ControlModifier),
            (Log{"init 2", "command 503 accel"}));
}

TEST_F(AcceleratorKeys, AFrameWithoutAMenuGivesEveryCommand) {
  TMenuRecorder plain("");
  win::SetAccelerators(plain, {});
  CreateAndShow(plain);
  // The table is replaced once the window exists, so this also covers setting accelerators on a
  // live window. Without a menu there is no item to ask about, so no "init" line comes first. The
  // log is read directly here, not through Press, which is why "key 17" for Ctrl stays in it.
  win::SetAccelerators(plain, MainAccelerators());
  QTest::keyClick(ToWidget(plain.GetHandle()), Qt::Key_V, Qt::ControlModifier);
  DeliverPosted();
  EXPECT_EQ(plain.log, (Log{"key 17", "command 203 accel"}));
}

TEST_F(AcceleratorKeys, AnEmptyTableTakesTheAcceleratorsAway) {
  // With the full table Ctrl+P gives command 116; without it P arrives as an ordinary key, code
  // 80.
  win::SetAccelerators(window, {});
  EXPECT_EQ(Press(ToWidget(window.GetHandle()), Qt::Key_P, Qt::ControlModifier), (Log{"key 80"}));
}

// The table goes with the real window: a window built later in the same
// memory starts without one.
TEST(AcceleratorOwnership, ALaterWindowAtTheSameAddressHasNoTable) {
  // Placement new in one aligned buffer forces both windows to the same address, which ordinary
  // allocation would not guarantee. Objects made this way are not destroyed on their own, so each
  // destructor is called by hand.
  alignas(TMenuRecorder) unsigned char place[sizeof(TMenuRecorder)];
  auto* first = new (place) TMenuRecorder;
  CreateAndShow(*first);
  first->~TMenuRecorder();
  // Built without accelerators, so a command in the log could only come from a table left behind
  // by the first window.
  auto* second = new (place) TMenuRecorder("IDM_MENU_1", false);
  CreateAndShow(*second);
  QTest::keyClick(ToWidget(second->GetHandle()), Qt::Key_P, Qt::ControlModifier);
  DeliverPosted();
  EXPECT_EQ(second->log, (Log{"key 17", "key 80"}));
  second->~TMenuRecorder();
}
