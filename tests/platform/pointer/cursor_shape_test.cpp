/*
 * Sets cursors by name through a window handle and reads them back from the Qt widget behind that
 * handle. The fixture registers the drag cursors first, then creates and shows a frame window and
 * waits until it is exposed. Known names must give a bitmap cursor that matches the PNG resource
 * of the same name, and other names must end at the plain arrow.
 */
#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QtTest/QTest>

#include "app/drag_cursors.h"
#include "platform/api/cursor.h"
#include "platform/api/frame_window.h"
#include "platform/qt/hwnd_cast.h"

namespace {

class CursorShape : public testing::Test {
 protected:
  void SetUp() override {
    RegisterDragCursors();
    ASSERT_TRUE(window_.Create());
    window_.Show(win::SW_SHOW);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Widget()));
  }
  win::HWND Handle() const { return window_.GetHandle(); }
  QWidget* Widget() const { return ToWidget(Handle()); }

 private:
  win::TFrameWindow window_{nullptr, "cursor"};
};

struct TDragCursorCase {
  const char* name;
  QPoint hotSpot;
};

// One cursor of each kind the sets have: the chick alone and with numbers,
// the rocket and the arrow at both ends of their sets.
constexpr TDragCursorCase kDragCursors[] = {
    {"IDC_CURSOR_1", {0, 16}},  {"IDC_CURSOR_2", {8, 0}},   {"IDC_CURSOR_10", {8, 0}},
    {"IDC_CURSOR_11", {0, 0}},  {"IDC_CURSOR_15", {0, 0}},  {"IDC_CURSOR_20", {0, 0}},
    {"IDC_CURSOR_21", {16, 0}}, {"IDC_CURSOR_26", {16, 0}}, {"IDC_CURSOR_30", {16, 0}},
};

}  // namespace

TEST_F(CursorShape, ADragCursorShowsItsPictureWithItsHotSpot) {
  for (const TDragCursorCase& expected : kDragCursors) {
    SCOPED_TRACE(expected.name);
    win::SetCursor(Handle(), expected.name);
    const QCursor cursor = Widget()->cursor();
    ASSERT_EQ(cursor.shape(), Qt::BitmapCursor);
    EXPECT_EQ(cursor.hotSpot(), expected.hotSpot);
    const QImage picture(QStringLiteral(":/cursors/%1.png").arg(QLatin1String(expected.name)));
    ASSERT_FALSE(picture.isNull());
    // A pixmap may hold its pixels in another format than the PNG, so both sides are brought to
    // one format before they are compared.
    EXPECT_EQ(cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              picture.convertToFormat(QImage::Format_ARGB32));
  }
}

TEST_F(CursorShape, ANameWithoutACursorGivesTheArrow) {
  for (const char* name :
       {"IDC_ARROW", "IDC_CURSOR_0", "IDC_CURSOR_31", "idc_cursor_1", "IDC_CURSOR_1 ", ""}) {
    SCOPED_TRACE(name);
    // Each name starts from a drag cursor; otherwise the arrow left by the name before would hide
    // a call that changes nothing.
    win::SetCursor(Handle(), "IDC_CURSOR_5");
    ASSERT_EQ(Widget()->cursor().shape(), Qt::BitmapCursor);
    win::SetCursor(Handle(), name);
    EXPECT_EQ(Widget()->cursor().shape(), Qt::ArrowCursor);
  }
}

TEST_F(CursorShape, TheArrowReplacesADragCursor) {
  win::SetCursor(Handle(), "IDC_CURSOR_21");
  win::SetArrowCursor(Handle());
  EXPECT_EQ(Widget()->cursor().shape(), Qt::ArrowCursor);
}
