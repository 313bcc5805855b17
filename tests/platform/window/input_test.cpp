/*
 * Feeds Qt key events to a window and checks the key messages it gets, then checks pointer
 * coordinates and cursors. TKeyRecorder writes each key message as one line of text, so a test can
 * compare the whole sequence, including messages that must not appear.
 */
#include <gtest/gtest.h>

#include <QtTest/QTest>
#include <string>
#include <vector>

#include "platform/api/frame_window.h"
#include "platform/api/pointer.h"
#include "platform/qt/hwnd_cast.h"
#include "platform/qt/window_host.h"
#include "test_windows.h"

namespace {

// Records key messages as "message key repeat flags".
class TKeyRecorder : public win::TFrameWindow {
 public:
  TKeyRecorder() : TFrameWindow(nullptr, "keys") {}
  std::vector<std::string> log;
  static const win::TResponseTable responseTable;

 protected:
  const win::TResponseTable& GetResponseTable() const override { return responseTable; }

 private:
  // The shift drops all but the top two bits of a 16-bit flag word: 0xC000 becomes 3 for a
  // release, and a first press gives 0.
  void Record(const char* name, unsigned key, unsigned repeat, unsigned flags) {
    log.push_back(std::string(name) + " " + std::to_string(key) + " " + std::to_string(repeat) +
                  " " + std::to_string(flags >> 14));
  }
  void EvKeyDown(unsigned key, unsigned repeat, unsigned flags) {
    Record("down", key, repeat, flags);
  }
  void EvKeyUp(unsigned key, unsigned repeat, unsigned flags) { Record("up", key, repeat, flags); }
  void EvChar(unsigned key, unsigned repeat, unsigned flags) { Record("char", key, repeat, flags); }
};

const win::TResponseTable TKeyRecorder::responseTable{
    &win::TFrameWindow::responseTable,
    {win::OnKey(win::WM_KEYDOWN, &TKeyRecorder::EvKeyDown),
     win::OnKey(win::WM_KEYUP, &TKeyRecorder::EvKeyUp),
     win::OnKey(win::WM_CHAR, &TKeyRecorder::EvChar)}};

using Log = std::vector<std::string>;

}  // namespace

// The flags column is bits 30 and 31 of lParam: key down before, key released.
TEST(Keyboard, KeysArriveAsKeyDownCharAndKeyUp) {
  TKeyRecorder window;
  CreateAndShow(window);
  QWidget* widget = ToWidget(window.GetHandle());
  QTest::keyClick(widget, Qt::Key_A);
  QTest::keyClick(widget, Qt::Key_F1);
  QTest::keyClick(widget, Qt::Key_Return);
  // Key messages carry the virtual key, 65 for A, while the char message carries the typed
  // character, 97 for a lower-case a. F1 types nothing and so has no char line.
  EXPECT_EQ(window.log, (Log{"down 65 1 0", "char 97 1 0", "up 65 1 3", "down 112 1 0",
                             "up 112 1 3", "down 13 1 0", "char 13 1 0", "up 13 1 3"}));
}

TEST(Keyboard, ADoubleByteCharacterComesAsTwoCharMessages) {
  TKeyRecorder window;
  CreateAndShow(window);
  // The event has text but key code 0, and no down line is expected. The character is split into
  // its lead byte 130 and trail byte 160, in that order.
  QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("あ"));
  QCoreApplication::sendEvent(ToWidget(window.GetHandle()), &press);
  EXPECT_EQ(window.log, (Log{"char 130 1 0", "char 160 1 0"})) << "CP932 0x82 0xA0";
}

TEST(Pointer, ClientPointsMapToTheScreenAndBack) {
  TPaintRecorder window;
  window.AssignMenu("IDM_MENU_1");
  CreateAndShow(window);
  // Moves the window away from the screen's corner, so that client and screen coordinates can't
  // agree by accident.
  window.SetWindowPos(nullptr, 100, 120, 300, 200, win::SWP_NOZORDER);
  win::TPoint point{5, 7};
  window.ClientToScreen(point);
  // Client y 7 is widget y 26 below the 19 pixel menu bar. Qt supplies the screen position, so the
  // test holds wherever the window really ends up.
  const QPoint expected = ToWidget(window.GetHandle())->mapToGlobal(QPoint(5, 7 + 19));
  EXPECT_EQ(point, (win::TPoint{expected.x(), expected.y()}));
  // Both conversions change the point in place, so this one starts from the screen position.
  window.ScreenToClient(point);
  EXPECT_EQ(point, (win::TPoint{5, 7}));
}

// A cursor the program sets is the client area's; the menu bar keeps the arrow.
TEST(Pointer, TheMenuBarHasACursorOfItsOwn) {
  TPaintRecorder window;
  window.AssignMenu("IDM_MENU_1");
  CreateAndShow(window);
  auto* menuBar = new QWidget;
  win::SetMenuBarWidget(window.GetHandle(), menuBar);
  ToWidget(window.GetHandle())->setCursor(Qt::CrossCursor);
  // A Qt child widget without a cursor of its own shows its parent's. The attribute proves that
  // the arrow was set on the bar itself and survives the cross cursor set on the window.
  EXPECT_TRUE(menuBar->testAttribute(Qt::WA_SetCursor));
  EXPECT_EQ(menuBar->cursor().shape(), Qt::ArrowCursor);
}

TEST(Pointer, SetCursorPosMovesWhatGetCursorPosReads) {
  ASSERT_TRUE(win::SetCursorPos(123, 45));
  win::TPoint point;
  ASSERT_TRUE(win::GetCursorPos(point));
  EXPECT_EQ(point, (win::TPoint{123, 45}));
}
