/*
 * Checks window rectangles, client areas and ownership against the widgets that stand behind the
 * windows. Most tests place a window by its outer rectangle with SetWindowPos and compare the
 * client area left after the fixed frame, caption and menu strip. Position messages are collected
 * by a recorder and read after DeliverPosted. The later tests cover child, popup and menu bar
 * windows: where they are placed, and who deletes them.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <vector>

#include "platform/api/frame_window.h"
#include "platform/api/messages.h"
#include "platform/api/system_metrics.h"
#include "platform/qt/hwnd_cast.h"
#include "platform/qt/window_host.h"
#include "test_windows.h"

namespace {

// Remembers every WM_WINDOWPOSCHANGED it gets.
class TPositionRecorder : public win::TFrameWindow {
 public:
  TPositionRecorder() : TFrameWindow(nullptr, "positions") {}
  std::vector<win::WINDOWPOS> changes;
  static const win::TResponseTable responseTable;

 protected:
  const win::TResponseTable& GetResponseTable() const override { return responseTable; }

 private:
  void EvWindowPosChanged(const win::WINDOWPOS& position) { changes.push_back(position); }
};

// Chains to the frame window's table, so messages other than the position change keep their usual
// handling. As the initializer of a static member it may name the private handler.
const win::TResponseTable TPositionRecorder::responseTable{
    &win::TFrameWindow::responseTable,
    {win::OnWindowPosChanged(&TPositionRecorder::EvWindowPosChanged)}};

// Leaves out SWP_NOMOVE and SWP_NOSIZE, so both position and size take effect; a test adds one of
// them to hold that part fixed.
constexpr unsigned kPlace = win::SWP_NOZORDER | win::SWP_NOACTIVATE | win::SWP_NOOWNERZORDER;

}  // namespace

// The fixed frame metrics (frames of 4, caption and menu strip of 19) give
// every window the same client area for its outer size, whatever the window
// manager draws: 8 narrower, and 27 lower, or 46 with a menu bar.
TEST(SystemMetrics, FrameMetricsGiveTheClientAreaOfAnOuterSize) {
  // For 555 by 380 with a menu, 555 - 8 gives 547 and 380 - 46 gives 334.
  const struct {
    bool menu;
    int width, height;
    win::TRect client;
  } cases[] = {
      {false, 640, 480, win::TRect(0, 0, 632, 453)},
      {true, 640, 480, win::TRect(0, 0, 632, 434)},
      {true, 555, 380, win::TRect(0, 0, 547, 334)},
  };
  for (const auto& c : cases) {
    TPositionRecorder window;
    if (c.menu) window.AssignMenu("IDM_MENU_1");
    CreateAndShow(window);
    ASSERT_TRUE(window.SetWindowPos(nullptr, 0, 0, c.width, c.height, kPlace));
    EXPECT_EQ(window.GetClientRect(), c.client) << c.width << "x" << c.height << " menu " << c.menu;
  }
}

TEST(SystemMetrics, ScreenSizeIsThePrimaryScreensWithoutAWindow) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(win::GetSystemMetrics(win::SM_CXSCREEN), screen.width());
  EXPECT_EQ(win::GetSystemMetrics(win::SM_CYSCREEN), screen.height());
}

TEST(WindowGeometry, MenuBarWindowOf640By480HasA632By434ClientArea) {
  TPositionRecorder window;
  window.AssignMenu("IDM_MENU_1");
  CreateAndShow(window);
  ASSERT_TRUE(window.SetWindowPos(nullptr, 40, 50, 640, 480, kPlace));
  EXPECT_EQ(window.GetClientRect(), win::TRect(0, 0, 632, 434));
  EXPECT_EQ(window.GetWindowRect(), win::TRect(40, 50, 680, 530));
  // Passing a window handle must give the same width as the primary screen, on which the window is
  // placed.
  EXPECT_EQ(win::GetSystemMetrics(win::SM_CXSCREEN, window.GetHandle()),
            QGuiApplication::primaryScreen()->geometry().width());
}

TEST(WindowGeometry, WindowWithoutMenuBarHasNoMenuStrip) {
  TPositionRecorder window;
  CreateAndShow(window);
  window.SetWindowPos(nullptr, 0, 0, 640, 480, kPlace);
  EXPECT_EQ(window.GetClientRect(), win::TRect(0, 0, 632, 453));
}

TEST(WindowGeometry, AssigningAMenuKeepsTheOuterSize) {
  TPositionRecorder window;
  CreateAndShow(window);
  window.SetWindowPos(nullptr, 10, 10, 555, 380, kPlace);
  window.AssignMenu("IDM_MENU_1");
  EXPECT_EQ(window.GetWindowRect().Size(), (win::TSize{555, 380}));
  // The strip is taken from the client area and not added outside: the height falls from 380 - 27
  // = 353 to 334.
  EXPECT_EQ(window.GetClientRect(), win::TRect(0, 0, 547, 334));
}

TEST(WindowGeometry, PositionSetBeforeCreationIsUsedAtCreation) {
  TPositionRecorder window;
  window.AssignMenu("IDM_MENU_1");
  window.SetWindowPos(nullptr, 70, 80, 640, 480, kPlace);
  // There is no host window yet, so the client area has to follow from the stored outer size and
  // the assigned menu alone.
  EXPECT_EQ(window.GetClientRect(), win::TRect(0, 0, 632, 434));
  CreateAndShow(window);
  EXPECT_EQ(window.GetWindowRect(), win::TRect(70, 80, 710, 560));
  EXPECT_EQ(window.GetClientRect(), win::TRect(0, 0, 632, 434));
}

TEST(WindowGeometry, NoMoveAndNoSizeKeepTheirPart) {
  TPositionRecorder window;
  CreateAndShow(window);
  window.SetWindowPos(nullptr, 30, 40, 300, 200, kPlace);
  // The position 99, 99 must be ignored: the right edge is 30 + 400 = 430 and the bottom edge 40 +
  // 250 = 290.
  window.SetWindowPos(nullptr, 99, 99, 400, 250, kPlace | win::SWP_NOMOVE);
  EXPECT_EQ(window.GetWindowRect(), win::TRect(30, 40, 430, 290));
  // Here the size 1 by 1 must be ignored, so the kept 400 by 250 gives 60 + 400 = 460 and 70 + 250
  // = 320.
  window.SetWindowPos(nullptr, 60, 70, 1, 1, kPlace | win::SWP_NOSIZE);
  EXPECT_EQ(window.GetWindowRect(), win::TRect(60, 70, 460, 320));
}

TEST(WindowGeometry, MovesAndResizesAreReportedOnceWithTheOuterRectangle) {
  TPositionRecorder window;
  CreateAndShow(window);
  window.SetWindowPos(nullptr, 30, 40, 300, 200, kPlace);
  DeliverPosted();
  // Drops the reports of creation and first placement, once they have been delivered, so that the
  // counts below start at zero.
  window.changes.clear();

  window.SetWindowPos(nullptr, 35, 45, 300, 200, kPlace);
  DeliverPosted();
  ASSERT_EQ(window.changes.size(), 1u);
  EXPECT_EQ(window.changes[0].x, 35);
  EXPECT_EQ(window.changes[0].y, 45);
  EXPECT_EQ(window.changes[0].cx, 300);
  EXPECT_EQ(window.changes[0].cy, 200);
  EXPECT_EQ(window.changes[0].hwnd, window.GetHandle());

  window.SetWindowPos(nullptr, 35, 45, 320, 200, kPlace);
  DeliverPosted();
  // The list is not cleared between the steps, so the second change brings the count to 2 and a
  // repeated placement must leave it there.
  ASSERT_EQ(window.changes.size(), 2u);
  EXPECT_EQ(window.changes[1].cx, 320);

  window.SetWindowPos(nullptr, 35, 45, 320, 200, kPlace);
  DeliverPosted();
  EXPECT_EQ(window.changes.size(), 2u) << "placing at the same rectangle is no change";
}

TEST(WindowGeometry, CaptionIsShownInTheHostEncoding) {
  TPositionRecorder window;
  CreateAndShow(window);
  window.SetCaption(Cp932("ノクサ for Win32 Version 3.11a - term1"));
  // The window keeps the caption in the bytes it was given, while the host title is compared as
  // Unicode text.
  EXPECT_EQ(window.GetCaption(), Cp932("ノクサ for Win32 Version 3.11a - term1"));
  EXPECT_EQ(ToWidgetTitle(window), QStringLiteral("ノクサ for Win32 Version 3.11a - term1"));
}

namespace {

// Reports its own destruction through a flag of the caller, which must outlive the object because
// only a reference is held.
class TCountedChild : public win::TWindow {
 public:
  TCountedChild(win::TWindow* parent, bool& destroyed) : TWindow(parent), destroyed_(destroyed) {}
  ~TCountedChild() override { destroyed_ = true; }

 private:
  bool& destroyed_;
};

}  // namespace

TEST(WindowGeometry, ChildWindowsAreCreatedWithTheirParentAndDeletedByIt) {
  bool childDestroyed = false;
  // Allocated with new because the test deletes the parent itself. The child is never deleted
  // here: its parent does that, and a second delete would be an error.
  auto* parent = new TPositionRecorder;
  parent->AssignMenu("IDM_MENU_1");
  auto* child = new TCountedChild(parent, childDestroyed);
  child->Attr.x = 5;
  child->Attr.y = 6;
  child->Attr.w = 50;
  child->Attr.h = 40;
  CreateAndShow(*parent);
  ASSERT_TRUE(child->IsWindow()) << "the parent's SetupWindow creates its children";
  EXPECT_FALSE(child->IsTopLevel());
  EXPECT_EQ(child->GetClientRect(), win::TRect(0, 0, 50, 40));
  // The host widget also contains the menu strip, so client y = 6 becomes 6 + 19 = 25 in widget
  // coordinates.
  EXPECT_EQ(ToWidget(child->GetHandle())->geometry(), QRect(5, 6 + 19, 50, 40))
      << "placed in the parent's client area, below the menu bar strip";
  delete parent;
  EXPECT_TRUE(childDestroyed);
}

TEST(WindowGeometry, PopupWithCaptionIsAnOwnedTopLevelWindowShownAtOnce) {
  TPositionRecorder owner;
  CreateAndShow(owner);
  auto* popup = new win::TWindow(&owner, "distribution");
  popup->Attr.style = win::WS_POPUP | win::WS_VISIBLE | win::WS_CAPTION | win::WS_SYSMENU;
  popup->Attr.x = 300;
  popup->Attr.y = 40;
  popup->Attr.w = 250;
  popup->Attr.h = 175;
  ASSERT_TRUE(popup->Create());
  EXPECT_TRUE(popup->IsTopLevel());
  EXPECT_TRUE(ToWidget(popup->GetHandle())->isVisible());
  EXPECT_TRUE(ToWidget(popup->GetHandle())->isWindow());
  // The popup has the same frame and caption as a main window without a menu: 250 - 8 = 242 and
  // 175 - 27 = 148.
  EXPECT_EQ(popup->GetClientRect(), win::TRect(0, 0, 242, 148));
  EXPECT_EQ(popup->GetWindowRect(), win::TRect(300, 40, 550, 215));
}

TEST(WindowGeometry, ClosingAChildWindowLeavesTheObjectToItsOwner) {
  TPositionRecorder owner;
  CreateAndShow(owner);
  auto* popup = new win::TWindow(&owner, "distribution");
  popup->Attr.style = win::WS_POPUP | win::WS_VISIBLE | win::WS_CAPTION;
  ASSERT_TRUE(popup->Create());
  // Closing ends the window but not the C++ object, so the pointer stays usable for the second
  // Create below.
  popup->SendMessage(win::WM_CLOSE);
  EXPECT_FALSE(popup->IsWindow());
  EXPECT_TRUE(popup->Create()) << "the object can make a new window";
}

TEST(WindowGeometry, MenuBarWidgetFillsTheStripAboveTheClientArea) {
  TPositionRecorder window;
  window.AssignMenu("IDM_MENU_1");
  CreateAndShow(window);
  window.SetWindowPos(nullptr, 0, 0, 640, 480, kPlace);
  // A QPointer turns null when its widget is deleted, which lets the last check observe the
  // deletion without touching a dangling pointer.
  QPointer<QWidget> bar = new QWidget;
  win::SetMenuBarWidget(window.GetHandle(), bar);
  EXPECT_EQ(bar->parentWidget(), ToWidget(window.GetHandle()));
  EXPECT_EQ(bar->geometry(), QRect(0, 0, 632, 19));
  // The strip was already reserved when the menu was assigned, so filling it with a widget takes
  // nothing more from the client area.
  EXPECT_EQ(window.GetClientRect(), win::TRect(0, 0, 632, 434));
  EXPECT_EQ(win::ClientSurface(window.GetHandle()).size(), QSize(632, 434));
  win::SetMenuBarWidget(window.GetHandle(), nullptr);
  EXPECT_TRUE(bar.isNull()) << "the window owned the menu bar";
}
