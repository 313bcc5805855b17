/*
 * Checks that confining the pointer to a rectangle works without help from the display: the
 * pointer is set and a mouse move is sent by hand, then the position the window was told is
 * compared with the one the cursor reports. Tests state points in client coordinates, while the
 * clip functions take screen coordinates, so the fixture converts both ways and needs the window
 * on screen first. The clip and its lost handler outlive a test unless they are reset, which the
 * fixture does after each one.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QtTest/QTest>
#include <vector>

#include "platform/api/cursor_clip.h"
#include "platform/api/frame_window.h"
#include "platform/api/pointer.h"
#include "platform/qt/hwnd_cast.h"

namespace {

// Remembers where the mouse moves reached it, in client coordinates.
class TMoveRecorder : public win::TFrameWindow {
 public:
  // The position is away from the screen's origin, so that mixing up client and screen coordinates
  // changes the results.
  TMoveRecorder() : TFrameWindow(nullptr, "moves") {
    Attr.x = 100;
    Attr.y = 80;
    Attr.w = 400;
    Attr.h = 300;
  }
  std::vector<win::TPoint> moves;
  static const win::TResponseTable responseTable;

 protected:
  const win::TResponseTable& GetResponseTable() const override { return responseTable; }

 private:
  void EvMouseMove(unsigned, const win::TPoint& point) { moves.push_back(point); }
};

// Adds the mouse move to the messages handled by the table of TFrameWindow.
const win::TResponseTable TMoveRecorder::responseTable{
    &win::TFrameWindow::responseTable,
    {win::OnMouse(win::WM_MOUSEMOVE, &TMoveRecorder::EvMouseMove)}};

class ClipEmulation : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window_.Create());
    window_.Show(win::SW_SHOW);
    // Positions on the screen mean something only once the window is there; events still queued
    // are delivered next, before a test starts to measure.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ToWidget(window_.GetHandle())));
    QCoreApplication::sendPostedEvents();
  }
  void TearDown() override {
    // A test's handler refers to a local variable that is gone by now. Releasing does not call it,
    // and after that it is replaced by an empty one.
    win::ReleaseCursorClip();
    win::SetClipCursorLostHandler({});
  }

  win::TPoint ToScreen(win::TPoint client) const {
    window_.ClientToScreen(client);
    return client;
  }
  // Moves the corner and keeps the size, so a rectangle of zero height stays one on the screen.
  win::TRect ToScreen(const win::TRect& client) const {
    const win::TPoint topLeft = ToScreen(client.TopLeft());
    return {topLeft, client.Size()};
  }
  // A mouse move as a display without confinement would make it: the pointer
  // goes to the client point and the window is told. Returns the client point
  // the window was told.
  win::TPoint MoveTo(win::TPoint client) {
    QWidget* widget = ToWidget(window_.GetHandle());
    const win::TPoint screen = ToScreen(client);
    win::SetCursorPos(screen.x, screen.y);
    const QPointF global(screen.x, screen.y);
    // Local and global position describe the same point, and the left button is held as in a drag.
    QMouseEvent move(QEvent::MouseMove, widget->mapFromGlobal(global), global, Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    // Emptied after SetCursorPos, so that the point returned comes from the event sent next.
    window_.moves.clear();
    QCoreApplication::sendEvent(widget, &move);
    // A point that no test expects stands for a move that never reached the window.
    return window_.moves.empty() ? win::TPoint{-999, -999} : window_.moves.back();
  }
  win::TPoint ClientCursorPos() const {
    win::TPoint point;
    win::GetCursorPos(point);
    window_.ScreenToClient(point);
    return point;
  }

  TMoveRecorder window_;
};

// For the clip {10, 20, 110, 70} a move to {300, 250} ends at {109, 69}, the last column and row
// inside. With top and bottom both 141 the row stays 141 and does not become 140, while the right
// end still loses one: 380 gives 379.
struct TClampCase {
  const char* name;
  win::TRect clip;  // client coordinates
  win::TPoint move;
  win::TPoint expected;
};

// Right and bottom lie just outside the rectangle; a zero height keeps the row.
const TClampCase kClampCases[] = {
    {"inside stays", {10, 20, 110, 70}, {50, 30}, {50, 30}},
    {"left comes to the left edge", {10, 20, 110, 70}, {2, 40}, {10, 40}},
    {"above comes to the top row", {10, 20, 110, 70}, {60, 3}, {60, 20}},
    {"past the bottom right corner", {10, 20, 110, 70}, {300, 250}, {109, 69}},
    {"zero height keeps the row from above", {5, 141, 380, 141}, {200, 10}, {200, 141}},
    {"zero height keeps the row from below", {5, 141, 380, 141}, {90, 230}, {90, 141}},
    {"zero height and right of the end", {5, 141, 380, 141}, {395, 141}, {379, 141}},
    {"zero height and left of the start", {5, 141, 380, 141}, {0, 150}, {5, 141}},
};

}  // namespace

TEST_F(ClipEmulation, AMoveOutsideIsBroughtBackIntoTheRectangle) {
  for (const TClampCase& row : kClampCases) {
    SCOPED_TRACE(row.name);
    const win::TRect screen = ToScreen(row.clip);
    // Replaces the clip of the previous row without releasing it in between.
    ASSERT_TRUE(win::ClipCursor(&screen));
    // Two things must agree: the position in the event the window receives and the pointer itself,
    // which has to be moved back as well.
    EXPECT_EQ(MoveTo(row.move), row.expected);
    EXPECT_EQ(ClientCursorPos(), row.expected);
  }
}

TEST_F(ClipEmulation, APointerOutsideMovesInWhenTheConfinementBegins) {
  // Right of and above the row, so both coordinates must change when the clip is set, with no
  // mouse move sent.
  const win::TPoint far = ToScreen(win::TPoint{300, 20});
  win::SetCursorPos(far.x, far.y);
  const win::TRect row = ToScreen(win::TRect{5, 141, 200, 141});
  ASSERT_TRUE(win::ClipCursor(&row));
  EXPECT_EQ(ClientCursorPos(), (win::TPoint{199, 141}));
  win::TRect inForce;
  ASSERT_TRUE(win::GetClipCursor(inForce));
  // The rectangle is read back as it was given, in screen coordinates and with its zero height.
  EXPECT_EQ(inForce, row);
}

TEST_F(ClipEmulation, ReleaseRestoresFreeMovement) {
  const win::TRect row = ToScreen(win::TRect{5, 141, 200, 141});
  ASSERT_TRUE(win::ClipCursor(&row));
  // Shows that the clip holds before it is lifted; without this the free move below would prove
  // nothing.
  ASSERT_EQ(MoveTo({300, 20}), (win::TPoint{199, 141}));
  ASSERT_TRUE(win::ClipCursor(nullptr));
  EXPECT_EQ(MoveTo({300, 20}), (win::TPoint{300, 20}));
  win::TRect inForce;
  EXPECT_FALSE(win::GetClipCursor(inForce));
}

TEST_F(ClipEmulation, AModalBoxReleasesAndTellsTheProgram) {
  int lost = 0;
  win::SetClipCursorLostHandler([&lost] { ++lost; });
  const win::TRect row = ToScreen(win::TRect{5, 141, 200, 141});
  ASSERT_TRUE(win::ClipCursor(&row));
  QDialog box;
  // Modality has to be set before the dialog is shown to take effect.
  box.setWindowModality(Qt::ApplicationModal);
  box.show();
  win::TRect inForce;
  // Checked right after show(), with no event loop run, so the release must happen during that
  // call.
  EXPECT_FALSE(win::GetClipCursor(inForce));
  EXPECT_EQ(lost, 1);
  box.hide();
  // Closing the box does not bring the confinement back; the program has to set it again.
  EXPECT_EQ(MoveTo({300, 20}), (win::TPoint{300, 20}));
}

TEST_F(ClipEmulation, AModelessWindowKeepsTheConfinement) {
  const win::TRect row = ToScreen(win::TRect{5, 141, 200, 141});
  ASSERT_TRUE(win::ClipCursor(&row));
  // A plain second window, not modal, must not count as a reason to release.
  QWidget other;
  other.show();
  win::TRect inForce;
  EXPECT_TRUE(win::GetClipCursor(inForce));
}

// The handler is for a clip taken away from the program, so the same release that a modal box
// causes stays silent when the program asks for it.
TEST_F(ClipEmulation, TheProgramsOwnReleaseIsNotReportedAsLost) {
  int lost = 0;
  win::SetClipCursorLostHandler([&lost] { ++lost; });
  const win::TRect row = ToScreen(win::TRect{5, 141, 200, 141});
  ASSERT_TRUE(win::ClipCursor(&row));
  win::ReleaseCursorClip();
  EXPECT_EQ(lost, 0);
}
