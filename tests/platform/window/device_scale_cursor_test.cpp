// Runs with the device scale 2: a drag cursor is its picture with every pixel
// a 2 × 2 block, and its hot spot is in those device pixels, as the X server
// takes it from Qt.
#include <gtest/gtest.h>

#include <QCursor>
#include <QImage>
#include <QPixmap>

#include "app/drag_cursors.h"
#include "case_names.h"
#include "platform/api/cursor.h"
#include "platform/qt/hwnd_cast.h"
#include "platform/qt/window_host.h"
#include "test_windows.h"

namespace {

using case_names::PrintTo;

// The scale the process has to be started with; the test asserts it before anything else, because
// the expected sizes follow from it.
constexpr int kScale = 2;

struct TScaledCursorCase {
  const char* name;
  QPoint hotSpot;
};

// Hot spots in pixels of the unscaled picture: (8, 0) is expected as (16, 0) on the shown cursor.
const TScaledCursorCase kScaledCursors[] = {
    {"IDC_CURSOR_1", {0, 16}},
    {"IDC_CURSOR_2", {8, 0}},
    {"IDC_CURSOR_21", {16, 0}},
};

class DeviceScaleCursor : public testing::TestWithParam<TScaledCursorCase> {};

TEST_P(DeviceScaleCursor, IsItsPictureInBlocksWithTheHotSpotInDevicePixels) {
  ASSERT_EQ(win::DeviceScale(), kScale);
  // Cursors are set by name below, so they have to be registered first. The same name also leads
  // to the picture in the resources.
  RegisterDragCursors();
  TPaintRecorder window;
  CreateAndShow(window);
  win::SetCursor(window.GetHandle(), GetParam().name);
  const QCursor cursor = ToWidget(window.GetHandle())->cursor();
  ASSERT_EQ(cursor.shape(), Qt::BitmapCursor);
  EXPECT_EQ(cursor.hotSpot(), GetParam().hotSpot * kScale);
  const QImage picture = QImage(QStringLiteral(":/cursors/%1.png").arg(GetParam().name))
                             .convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(picture.isNull());
  const QImage shown = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(cursor.pixmap().devicePixelRatio(), kScale);
  // Must hold before the loops, which derive the picture's coordinates from the shown image and
  // would otherwise read outside it.
  ASSERT_EQ(shown.size(), picture.size() * kScale);
  int differing = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      // Integer division maps a device pixel to its source: (5, 3) belongs to picture pixel (2,
      // 1). Differences are summed, so a wrong cursor gives one failure and not one per pixel.
      differing += shown.pixel(x, y) != picture.pixel(x / kScale, y / kScale);
    }
  }
  EXPECT_EQ(differing, 0);
}

INSTANTIATE_TEST_SUITE_P(DragCursors, DeviceScaleCursor, testing::ValuesIn(kScaledCursors),
                         case_names::ByName());

}  // namespace
