/*
 * Checks when a window's Paint runs, which rectangle it gets and what ends up on the client
 * surface. The fixture shows a recording window and drops its first paint, so that tests count
 * from zero. A test then invalidates or draws, calls DeliverPosted to let waiting paints run, and
 * looks at the recorded calls and the surface pixels. Qt's own paint events are watched
 * separately, because they only bring the surface to the screen and must not be mistaken for
 * Paint.
 */
#include <gtest/gtest.h>

#include <QEvent>
#include <QEventLoop>
#include <QWidget>

#include "platform/api/dc.h"
#include "platform/api/messages.h"
#include "platform/qt/hwnd_cast.h"
#include "platform/qt/window_host.h"
#include "test_windows.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kBlue = 0xFF0000FF;

// Counts Qt paint events of a widget and whether one is under way.
class TQtPaintWatch : public QObject {
 public:
  explicit TQtPaintWatch(QWidget* widget) { widget->installEventFilter(this); }
  int started = 0;
  bool inside = false;

 protected:
  // Handles the paint itself by calling event() directly, so that inside is true for exactly as
  // long as the widget is painting. Returning true then stops Qt from delivering the same event a
  // second time. The call goes through QObject, where event() is public.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    ++started;
    inside = true;
    watched->event(event);
    inside = false;
    return true;
  }
};

class Painting : public testing::Test {
 protected:
  void SetUp() override {
    CreateAndShow(window);
    // Showing the window has already painted it once; that record is dropped below, or every count
    // in the tests would be one too high.
    ASSERT_EQ(window.paints.size(), 1u);
    client = window.GetClientRect();
    window.paints.clear();
  }

  // Reads the surface and not the screen, so drawing can be checked before Qt has shown it.
  QRgb Pixel(int x, int y) const { return win::ClientSurface(window.GetHandle()).pixel(x, y); }

  // Draws through a client device context, which records no paint, and leaves a colour that an
  // erase to white visibly removes.
  void FillClientRed() {
    win::TClientDC dc(window);
    dc.FillRect(client, win::TColor(255, 0, 0));
  }

  TPaintRecorder window;
  win::TRect client;
};

}  // namespace

TEST_F(Painting, FirstShowPaintsTheWholeClientAreaErased) {
  TPaintRecorder fresh;
  CreateAndShow(fresh);
  ASSERT_EQ(fresh.paints.size(), 1u);
  EXPECT_EQ(fresh.paints[0].rect, fresh.GetClientRect());
  EXPECT_TRUE(fresh.paints[0].erase);
  EXPECT_EQ(win::ClientSurface(fresh.GetHandle()).size(), QSize(192, 123));
  EXPECT_EQ(win::ClientSurface(fresh.GetHandle()).format(), QImage::Format_RGB32);
}

TEST_F(Painting, InvalidationsCollectIntoOnePaintOfTheirBounds) {
  window.InvalidateRect(win::TRect(10, 20, 30, 40), false);
  window.InvalidateRect(win::TRect(50, 5, 60, 25), false);
  EXPECT_TRUE(window.paints.empty()) << "Paint runs from the event loop, not inside Invalidate";
  DeliverPosted();
  ASSERT_EQ(window.paints.size(), 1u);
  // The bounds take the smallest left and top and the largest right and bottom: 10 of 10 and 50, 5
  // of 20 and 5, 60 of 30 and 60, 40 of 40 and 25.
  EXPECT_EQ(window.paints[0].rect, win::TRect(10, 5, 60, 40));
  EXPECT_FALSE(window.paints[0].erase);
  DeliverPosted();
  EXPECT_EQ(window.paints.size(), 1u) << "the region was validated";
}

TEST_F(Painting, EraseFillsTheRegionWhiteBeforePaintAndPaintIsClippedToIt) {
  FillClientRed();
  window.onPaint = [this](win::TDC& dc) {
    EXPECT_EQ(Pixel(10, 20), kWhite) << "erased before Paint";
    EXPECT_EQ(Pixel(9, 20), kRed);
    // Fills the whole client area on purpose: a pixel outside the invalid rectangle that is still
    // red afterwards proves the clipping.
    dc.FillRect(client, win::TColor(0, 0, 255));
  };
  window.InvalidateRect(win::TRect(10, 20, 30, 40), true);
  DeliverPosted();
  ASSERT_EQ(window.paints.size(), 1u);
  EXPECT_TRUE(window.paints[0].erase);
  EXPECT_EQ(Pixel(10, 20), kBlue);
  // The last pixel inside, since the rectangle 10, 20, 30, 40 covers x from 10 to 29 and y from 20
  // to 39.
  EXPECT_EQ(Pixel(29, 39), kBlue);
  EXPECT_EQ(Pixel(30, 39), kRed) << "right edge is outside the region";
  EXPECT_EQ(Pixel(29, 40), kRed) << "bottom edge is outside the region";
  EXPECT_EQ(Pixel(9, 20), kRed);
}

TEST_F(Painting, InvalidateWithoutEraseKeepsWhatIsThere) {
  FillClientRed();
  window.onPaint = [this](win::TDC&) { EXPECT_EQ(Pixel(15, 25), kRed); };
  window.Invalidate(false);
  DeliverPosted();
  // Also proves that the callback ran; without a paint its pixel check would be skipped silently.
  ASSERT_EQ(window.paints.size(), 1u);
  EXPECT_EQ(window.paints[0].rect, client);
}

TEST_F(Painting, PaintNeverRunsInsideQtsPaintEvent) {
  QWidget* widget = ToWidget(window.GetHandle());
  TQtPaintWatch watch(widget);
  bool paintedInsideQtPaint = false;
  window.onPaint = [&](win::TDC&) { paintedInsideQtPaint = paintedInsideQtPaint || watch.inside; };
  window.Invalidate(true);
  // repaint() paints synchronously, so Qt's paint event is over before the next line while the
  // window's own paint is still waiting.
  widget->repaint();
  EXPECT_GE(watch.started, 1);
  EXPECT_TRUE(window.paints.empty()) << "a Qt paint only shows the surface";
  DeliverPosted();
  EXPECT_EQ(window.paints.size(), 1u);
  EXPECT_FALSE(paintedInsideQtPaint);
}

// A modal box opened from Paint runs a nested event loop; invalidations that
// happen meanwhile are painted after Paint returns, never inside it.
TEST_F(Painting, NestedEventLoopInPaintDoesNotReenterPaint) {
  int depth = 0;
  int deepest = 0;
  window.onPaint = [&](win::TDC&) {
    ++depth;
    deepest = std::max(deepest, depth);
    // Only the first Paint opens the nested loop. The call is already in paints when onPaint runs,
    // so the count is 1 here and 2 in the follow-up paint, which would otherwise invalidate again.
    if (window.paints.size() == 1) {
      window.InvalidateRect(win::TRect(0, 0, 5, 5), true);
      QEventLoop modal;
      // Events are delivered in order: once this quit runs, the paint event
      // posted by the invalidation above has been handled by the nested loop.
      QMetaObject::invokeMethod(&modal, &QEventLoop::quit, Qt::QueuedConnection);
      modal.exec();
    }
    --depth;
  };
  window.Invalidate(false);
  DeliverPosted();
  DeliverPosted();
  // A Paint started from the nested loop would have raised the depth to 2 before the outer one
  // returned.
  EXPECT_EQ(deepest, 1);
  ASSERT_EQ(window.paints.size(), 2u);
  EXPECT_EQ(window.paints[1].rect, win::TRect(0, 0, 5, 5));
  EXPECT_TRUE(window.paints[1].erase);
}

TEST_F(Painting, FlushPaintShowsTheSurfaceWhilePaintIsUnderWay) {
  QWidget* widget = ToWidget(window.GetHandle());
  TQtPaintWatch watch(widget);
  // Stays at -1 if Paint never runs, so that case fails too and cannot pass for a flush that
  // showed nothing.
  int qtPaintsDuringPaint = -1;
  window.onPaint = [&](win::TDC& dc) {
    dc.FillRect(win::TRect(0, 0, 8, 8), win::TColor(0, 0, 255));
    const int before = watch.started;
    window.FlushPaint();
    qtPaintsDuringPaint = watch.started - before;
  };
  window.Invalidate(false);
  DeliverPosted();
  EXPECT_EQ(qtPaintsDuringPaint, 1);
}

// Between its show and the window system's first expose a window is not yet
// mapped for Qt; what it has drawn must still reach the screen before a box.
TEST_F(Painting, FlushBeforeABoxShowsAWindowNotYetExposed) {
  QWidget* widget = ToWidget(window.GetHandle());
  TQtPaintWatch watch(widget);
  // Clearing the attribute by hand puts the shown window back into the unmapped state. The flush
  // must leave it cleared, which the last check confirms.
  widget->setAttribute(Qt::WA_Mapped, false);
  win::FlushAllWindows();
  EXPECT_EQ(watch.started, 1);
  EXPECT_FALSE(widget->testAttribute(Qt::WA_Mapped));
}

TEST_F(Painting, ClientDcDrawsAtOnceWithoutPaint) {
  {
    win::TClientDC dc(window.GetHandle());
    EXPECT_TRUE(dc.FillRect(win::TRect(2, 3, 6, 7), win::TColor(255, 0, 0)));
    EXPECT_EQ(Pixel(2, 3), kRed);
    EXPECT_EQ(Pixel(5, 6), kRed);
    // The filled rectangle ends before x = 6 and y = 7, so (5, 6) is its last pixel and (6, 6)
    // keeps the white of the first paint.
    EXPECT_EQ(Pixel(6, 6), kWhite);
  }
  DeliverPosted();
  EXPECT_TRUE(window.paints.empty());
}

TEST_F(Painting, ResizingPaintsOnlyTheUncoveredPart) {
  const win::TRect outer = window.GetWindowRect();
  window.SetWindowPos(nullptr, 0, 0, outer.Width() + 10, outer.Height(),
                      win::SWP_NOMOVE | win::SWP_NOZORDER);
  DeliverPosted();
  ASSERT_EQ(window.paints.size(), 1u);
  // client still holds the size from before the resize, so the expected strip starts at the old
  // right edge, is 10 wide and runs the full height.
  EXPECT_EQ(window.paints[0].rect, win::TRect(client.right, 0, client.right + 10, client.bottom));
  EXPECT_TRUE(window.paints[0].erase);
}

TEST_F(Painting, ClientDcOnADestroyedWindowDrawsNothing) {
  // Taken before Destroy, so that the device context is made from a handle whose window is gone.
  const win::HWND handle = window.GetHandle();
  window.Destroy();
  DeliverPosted();
  win::TClientDC dc(handle);
  EXPECT_FALSE(dc.FillRect(win::TRect(0, 0, 4, 4), win::TColor(1, 2, 3)));
}
