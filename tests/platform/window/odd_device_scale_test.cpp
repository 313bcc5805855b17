// Runs with the device scale 3 and again with 4, the scales at which copies
// are drawn in device pixels: a block copied between bitmaps and the client
// surface, and the surface shown in the window, come across pixel for pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "platform/api/dc.h"
#include "platform/api/gdi_objects.h"
#include "platform/qt/bitmap_data.h"
#include "platform/qt/hwnd_cast.h"
#include "platform/qt/window_host.h"
#include "qt_test_steps.h"
#include "test_windows.h"

namespace {

// Every device pixel differs from its neighbours, so that a copy shifted or
// resampled by a single device pixel shows.
void FillWithPattern(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 7, y * 11, x ^ y));
  }
}

class OddDeviceScale : public testing::Test {
 protected:
  void SetUp() override {
    scale = win::DeviceScale();
    ASSERT_TRUE(scale == 3 || scale == 4) << scale;
    CreateAndShow(window);
  }

  QImage Surface() const { return win::ClientSurface(window.GetHandle()); }

  int scale = 0;
  TPaintRecorder window;
};

TEST_F(OddDeviceScale, BitBltCopiesDevicePixelForDevicePixel) {
  win::TBitmap bitmap(40, 30);
  QImage& pixels = bitmap.Data().image;
  FillWithPattern(pixels);
  win::TMemoryDC memory;
  memory.SelectObject(bitmap);
  win::TClientDC dc(window);
  ASSERT_TRUE(dc.BitBlt(50, 60, 40, 30, memory, 0, 0));
  ASSERT_TRUE(dc.BitBlt(100, 10, 20, 10, memory, 10, 20));
  const QImage surface = Surface();
  EXPECT_EQ(surface.copy(QRect(QPoint(50, 60) * scale, QSize(40, 30) * scale)), pixels);
  EXPECT_EQ(surface.copy(QRect(QPoint(100, 10) * scale, QSize(20, 10) * scale)),
            pixels.copy(QRect(QPoint(10, 20) * scale, QSize(20, 10) * scale)));
}

TEST_F(OddDeviceScale, TheWindowShowsItsSurfacePixelForPixel) {
  QImage surface = Surface();
  ASSERT_FALSE(surface.isNull());
  FillWithPattern(surface);
  {
    win::TClientDC dc(window);
    win::TBitmap bitmap(surface.width() / scale, surface.height() / scale);
    bitmap.Data().image = surface;
    win::TMemoryDC memory;
    memory.SelectObject(bitmap);
    ASSERT_TRUE(dc.BitBlt(0, 0, surface.width() / scale, surface.height() / scale, memory, 0, 0));
  }
  const QImage shown = ToWidget(window.GetHandle())
                           ->grab()
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32)
                           .copy(surface.rect());
  EXPECT_EQ(shown.size(), surface.size());
  EXPECT_EQ(shown, Surface());
}

}  // namespace
