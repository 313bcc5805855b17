/*
 * Checks how messages, commands, timers and mouse events find their handlers. TDerivedWindow's
 * response table links to TBaseWindow's, and that one to the frame window's; a message with no
 * entry along the chain ends in DefaultProcessing. The handlers append a line to the shared log,
 * and the tests compare that log and the returned values. Posted messages and timers need the
 * event loop to run before their lines appear.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "platform/api/frame_window.h"
#include "platform/api/messages.h"
#include "platform/qt/hwnd_cast.h"
#include "platform/qt/window_host.h"
#include "test_windows.h"

namespace {

constexpr unsigned kNote = win::WM_USER + 2;
constexpr unsigned kBaseOnly = win::WM_USER + 3;
constexpr unsigned kOverridden = win::WM_USER + 4;
// No response table here has an entry for this number, so it must fall through to
// DefaultProcessing.
constexpr unsigned kNobody = win::WM_USER + 9;
constexpr int kCmPaste = 203;
constexpr int kCmBaseCommand = 116;

// The base class of the chain: handles a message and a command of its own,
// and one that the derived class handles instead.
class TBaseWindow : public win::TFrameWindow {
 public:
  TBaseWindow() : TFrameWindow(nullptr, "base") {}
  std::vector<std::string> log;
  static const win::TResponseTable responseTable;

 protected:
  const win::TResponseTable& GetResponseTable() const override { return responseTable; }
  // Logs only kNobody, because ordinary window messages without a handler can come through here
  // too and would clutter the log. The frame window still does the real work and supplies the
  // result.
  win::LRESULT DefaultProcessing(const win::TMessage& message) override {
    if (message.message == kNobody) log.push_back("default");
    return TFrameWindow::DefaultProcessing(message);
  }

  // The handlers return different numbers, 11, 12 and 22, so the result of SendMessage alone shows
  // which one ran.
  win::LRESULT EvBaseOnly(win::WPARAM, win::LPARAM) {
    log.push_back("base only");
    return 11;
  }
  // Its line must not show up for a TDerivedWindow, whose own entry for kOverridden is found
  // first.
  win::LRESULT EvOverriddenInBase(win::WPARAM, win::LPARAM) {
    log.push_back("base overridden");
    return 12;
  }
  void CmBaseCommand() { log.push_back("base command"); }
};

// The first member is the next table to search when no entry here matches.
const win::TResponseTable TBaseWindow::responseTable{
    &win::TFrameWindow::responseTable,
    {win::OnMessage(kBaseOnly, &TBaseWindow::EvBaseOnly),
     win::OnMessage(kOverridden, &TBaseWindow::EvOverriddenInBase),
     win::OnCommand(kCmBaseCommand, &TBaseWindow::CmBaseCommand)}};

class TDerivedWindow : public TBaseWindow {
 public:
  static const win::TResponseTable responseTable;
  bool mayClose = true;

 protected:
  const win::TResponseTable& GetResponseTable() const override { return responseTable; }
  // Lets a test refuse or permit closing by setting mayClose before it sends WM_CLOSE.
  bool CanClose() override { return mayClose; }

 private:
  // The result depends on wParam, so a sender can tell that its own message was answered: sending
  // 3 returns 103.
  win::LRESULT EvNote(win::WPARAM wParam, win::LPARAM lParam) {
    log.push_back("note " + std::to_string(wParam) + "," + std::to_string(lParam));
    return static_cast<win::LRESULT>(wParam + 100);
  }
  win::LRESULT EvOverridden(win::WPARAM, win::LPARAM) {
    log.push_back("derived overridden");
    return 22;
  }
  void CmPaste() { log.push_back("paste"); }
  void EvTimer(unsigned id) { log.push_back("timer " + std::to_string(id)); }
  // Shared by the five mouse handlers. They aren't passed the message number, so each one adds its
  // own; a left press logs as "513 keys 5 at 15,25".
  void EvMouse(unsigned message, unsigned keys, const win::TPoint& point) {
    log.push_back(std::to_string(message) + " keys " + std::to_string(keys) + " at " +
                  std::to_string(point.x) + "," + std::to_string(point.y));
  }
  void EvLButtonDown(unsigned keys, const win::TPoint& p) { EvMouse(win::WM_LBUTTONDOWN, keys, p); }
  void EvLButtonUp(unsigned keys, const win::TPoint& p) { EvMouse(win::WM_LBUTTONUP, keys, p); }
  void EvRButtonDown(unsigned keys, const win::TPoint& p) { EvMouse(win::WM_RBUTTONDOWN, keys, p); }
  void EvRButtonUp(unsigned keys, const win::TPoint& p) { EvMouse(win::WM_RBUTTONUP, keys, p); }
  void EvMouseMove(unsigned keys, const win::TPoint& p) { EvMouse(win::WM_MOUSEMOVE, keys, p); }
};

const win::TResponseTable TDerivedWindow::responseTable{
    &TBaseWindow::responseTable,
    {win::OnMessage(kNote, &TDerivedWindow::EvNote),
     win::OnMessage(kOverridden, &TDerivedWindow::EvOverridden),
     win::OnCommand(kCmPaste, &TDerivedWindow::CmPaste), win::OnTimer(&TDerivedWindow::EvTimer),
     win::OnMouse(win::WM_LBUTTONDOWN, &TDerivedWindow::EvLButtonDown),
     win::OnMouse(win::WM_LBUTTONUP, &TDerivedWindow::EvLButtonUp),
     win::OnMouse(win::WM_RBUTTONDOWN, &TDerivedWindow::EvRButtonDown),
     win::OnMouse(win::WM_RBUTTONUP, &TDerivedWindow::EvRButtonUp),
     win::OnMouse(win::WM_MOUSEMOVE, &TDerivedWindow::EvMouseMove)}};

class Messages : public testing::Test {
 protected:
  // The menu is assigned before creation and shifts the client area down, which the mouse test
  // relies on. The log is cleared so that each test starts without lines from creating and showing
  // the window.
  void SetUp() override {
    window.AssignMenu("IDM_MENU_1");
    CreateAndShow(window);
    window.log.clear();
  }
  TDerivedWindow window;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(Messages, SentMessagesRunAtOncePostedOnesFromTheEventLoopInOrder) {
  EXPECT_TRUE(win::PostMessage(window.GetHandle(), kNote, 1, 10));
  EXPECT_TRUE(window.PostMessage(kNote, 2, 20));
  // Sent last but handled first: the two posted messages stay queued until DeliverPosted, then run
  // in the order they were posted.
  EXPECT_EQ(win::SendMessage(window.GetHandle(), kNote, 3, 30), 103);
  EXPECT_EQ(window.log, (Log{"note 3,30"}));
  DeliverPosted();
  EXPECT_EQ(window.log, (Log{"note 3,30", "note 1,10", "note 2,20"}));
}

TEST_F(Messages, DerivedEntriesComeFirstThenTheBaseChainThenTheFallback) {
  EXPECT_EQ(window.SendMessage(kOverridden), 22);
  EXPECT_EQ(window.SendMessage(kBaseOnly), 11);
  EXPECT_EQ(window.SendMessage(kNobody), 0);
  EXPECT_EQ(window.log, (Log{"derived overridden", "base only", "default"}));
}

TEST_F(Messages, CommandsAreMatchedByTheLowWordOfWParam) {
  window.SendMessage(win::WM_COMMAND, kCmPaste);
  // Sets bit 16, making wParam 65652; the low word is still 116, so the command must match all the
  // same.
  window.SendMessage(win::WM_COMMAND, kCmBaseCommand | (1u << 16));
  // No table entry has this id, and DefaultProcessing logs only kNobody, so nothing is added to
  // the log.
  window.SendMessage(win::WM_COMMAND, 999);
  EXPECT_EQ(window.log, (Log{"paste", "base command"}));
}

TEST_F(Messages, CloseAsksCanCloseAndARefusalKeepsTheWindow) {
  window.mayClose = false;
  window.SendMessage(win::WM_CLOSE);
  EXPECT_TRUE(window.IsWindow());
  window.mayClose = true;
  // Keeps the handle from before the close, so that the calls below can use it once the window is
  // destroyed.
  const win::HWND handle = window.GetHandle();
  window.SendMessage(win::WM_CLOSE);
  EXPECT_FALSE(window.IsWindow());
  EXPECT_FALSE(win::PostMessage(handle, kNote)) << "a destroyed window takes no messages";
  EXPECT_EQ(win::WindowFromHwnd(handle), nullptr);
}

TEST_F(Messages, TimersFireWithTheirIdUntilKilled) {
  ASSERT_TRUE(window.SetTimer(7, 5));
  // Runs the event loop until a line appears, for at most 5 seconds, so a slow machine only delays
  // the test.
  QTRY_VERIFY_WITH_TIMEOUT(!window.log.empty(), 5000);
  // The timer may have fired more than once by now, so only the first line is compared.
  EXPECT_EQ(window.log.front(), "timer 7");
  EXPECT_TRUE(window.KillTimer(7));
  // The timer is already gone, so a second kill must report failure.
  EXPECT_FALSE(window.KillTimer(7));
  window.log.clear();
  // A posted marker comes back only after any timer event already due.
  window.PostMessage(kNote, 0, 0);
  QTRY_VERIFY_WITH_TIMEOUT(!window.log.empty(), 5000);
  // A timer line here would mean that the timer outlived KillTimer.
  EXPECT_EQ(window.log, (Log{"note 0,0"}));
}

TEST_F(Messages, QtMouseEventsArriveAsMouseMessagesInClientCoordinates) {
  QWidget* widget = ToWidget(window.GetHandle());
  // QTest takes widget coordinates, so the menu height is added to each y and must be gone again
  // from the logged points.
  const int menu = window.MenuBarHeight();
  QTest::mousePress(widget, Qt::LeftButton, Qt::ShiftModifier, QPoint(15, 25 + menu));
  QTest::mouseMove(widget, QPoint(16, 26 + menu));
  // The released button no longer counts among the held keys, hence 0 in the expected line.
  QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, QPoint(17, 27 + menu));
  QTest::mousePress(widget, Qt::RightButton, Qt::ControlModifier, QPoint(3, 4 + menu));
  QTest::mouseRelease(widget, Qt::RightButton, Qt::NoModifier, QPoint(3, 4 + menu));
  const Log expected{
      "513 keys 5 at 15,25",  // WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT
      "512 keys 1 at 16,26",  // WM_MOUSEMOVE with the button held
      "514 keys 0 at 17,27",  // WM_LBUTTONUP
      "516 keys 10 at 3,4",   // WM_RBUTTONDOWN, MK_RBUTTON | MK_CONTROL
      "517 keys 0 at 3,4",    // WM_RBUTTONUP
  };
  EXPECT_EQ(window.log, expected);
}

TEST(MessageParams, PointsRoundTripIncludingNegativeCoordinates) {
  for (const win::TPoint point :
       {win::TPoint{0, 0}, win::TPoint{632, 434}, win::TPoint{-5, 7}, win::TPoint{12, -3}}) {
    // Each coordinate must keep its sign when packed into half of the parameter; read back as an
    // unsigned 16-bit value, -5 would become 65531.
    EXPECT_EQ(win::PointFromParam(win::MakePointParam(point.x, point.y)), point);
  }
}
