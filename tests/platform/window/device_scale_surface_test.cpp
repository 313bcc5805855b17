// Runs with the device scale 2: every logical pixel the layer draws is a
// block of 2 × 2 device pixels on the client surface.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QMouseEvent>
#include <QWindow>
#include <QtCore/QCoreApplication>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "case_names.h"
#include "platform/api/cursor_clip.h"
#include "platform/api/dc.h"
#include "platform/api/pointer.h"
#include "platform/api/response_table.h"
#include "platform/qt/bitmap_data.h"
#include "platform/qt/hwnd_cast.h"
#include "platform/qt/window_host.h"
#include "test_windows.h"

namespace {

using case_names::PrintTo;

// The scale the process must be started with. SetUp asserts it, because the expected values are
// worked out from it.
constexpr int kScale = 2;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;

using Pixels = std::set<std::pair<int, int>>;

// A paint recorder that also tells where the left button went down.
class TPressRecorder : public TPaintRecorder {
 public:
  // Empty until a press arrives, so a press that never reached the window is told apart from one
  // at (0, 0).
  std::optional<win::TPoint> pressed;
  static const win::TResponseTable responseTable;

 protected:
  // Hands out this class's own table, which is how the press handler comes into play.
  const win::TResponseTable& GetResponseTable() const override { return responseTable; }

 private:
  void EvLButtonDown(unsigned, const win::TPoint& point) { pressed = point; }
};

const win::TResponseTable TPressRecorder::responseTable{
    &win::TFrameWindow::responseTable,
    {win::OnMouse(win::WM_LBUTTONDOWN, &TPressRecorder::EvLButtonDown)}};

class DeviceScaleSurface : public testing::Test {
 protected:
  // A failed assertion here keeps the test body from running, so no test measures at the wrong
  // scale. The client rectangle is read only once the window is shown.
  void SetUp() override {
    ASSERT_EQ(win::DeviceScale(), kScale);
    CreateAndShow(window);
    client = window.GetClientRect();
  }

  // Tests call this after drawing, since an image taken earlier need not contain the later
  // strokes.
  QImage Surface() const { return win::ClientSurface(window.GetHandle()); }

  // The device pixels of the given colour, as the logical pixels whose
  // blocks they fill; fails on a block that is only partly that colour.
  Pixels LogicalPixelsOf(QRgb colour) const {
    const QImage surface = Surface();
    Pixels pixels;
    // Goes from block to block, so x and y are the top left device pixel of a logical pixel.
    for (int y = 0; y < surface.height(); y += kScale) {
      for (int x = 0; x < surface.width(); x += kScale) {
        int inBlock = 0;
        for (int dy = 0; dy < kScale; ++dy) {
          // Each matching device pixel adds one, so a block ends at 0 for none and 4 for all of
          // its pixels.
          for (int dx = 0; dx < kScale; ++dx) inBlock += surface.pixel(x + dx, y + dy) == colour;
        }
        EXPECT_TRUE(inBlock == 0 || inBlock == kScale * kScale)
            << "logical pixel " << x / kScale << "," << y / kScale << " is split";
        // The block at device pixel (10, 12) is entered as logical pixel (5, 6). A partly coloured
        // block has already failed above and is left out of the set.
        if (inBlock == kScale * kScale) pixels.insert({x / kScale, y / kScale});
      }
    }
    return pixels;
  }

  TPressRecorder window;
  win::TRect client;
};

TEST_F(DeviceScaleSurface, IsTheClientSizeTimesTheScale) {
  const QImage surface = Surface();
  // Three views of one size: the image counts device pixels, its ratio says how many make a
  // logical one, and dividing by that gives back the client size. The device context must go on
  // reporting logical pixels.
  EXPECT_EQ(surface.size(), QSize(client.Width(), client.Height()) * kScale);
  EXPECT_EQ(surface.devicePixelRatio(), kScale);
  EXPECT_EQ(surface.deviceIndependentSize().toSize(), QSize(client.Width(), client.Height()));
  win::TClientDC dc(window);
  EXPECT_EQ(dc.GetDeviceCaps(win::HORZRES), client.Width());
  EXPECT_EQ(dc.GetDeviceCaps(win::VERTRES), client.Height());
}

TEST_F(DeviceScaleSurface, FillRectCoversTheBlocksOfItsLogicalPixels) {
  win::TClientDC dc(window);
  // Right and bottom are excluded, leaving columns 5 to 8 and rows 6 and 7: 8 logical pixels, or
  // 32 device pixels.
  dc.FillRect(win::TRect(5, 6, 9, 8), win::TBrush(win::TColor(255, 0, 0)));
  Pixels expected;
  for (int y = 6; y < 8; ++y) {
    for (int x = 5; x < 9; ++x) expected.insert({x, y});
  }
  EXPECT_EQ(LogicalPixelsOf(kRed), expected);
}

struct TLineCase {
  const char* name;
  win::TPoint from;
  win::TPoint to;
  std::vector<std::pair<int, int>> pixels;
};

// End points are left out, as in Vertical, which stops at row 8. FromFarOutside starts 100,000
// pixels to the left, and only its columns 0 and 1 can be seen. An empty list does not mean that
// nothing is painted: the test replaces it with the whole last column.
const TLineCase kLineCases[] = {
    {"Vertical", {10, 5}, {10, 9}, {{10, 5}, {10, 6}, {10, 7}, {10, 8}}},
    {"Horizontal", {3, 7}, {8, 7}, {{3, 7}, {4, 7}, {5, 7}, {6, 7}, {7, 7}}},
    {"Backwards", {8, 2}, {4, 2}, {{8, 2}, {7, 2}, {6, 2}, {5, 2}}},
    {"Diagonal", {1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
    {"FromFarOutside", {-100000, 3}, {2, 3}, {{0, 3}, {1, 3}}},
    {"LastRowAndColumn", {191, 0}, {191, 123}, {}},
};

class DeviceScaleLine : public DeviceScaleSurface, public testing::WithParamInterface<TLineCase> {};

TEST_P(DeviceScaleLine, CoversScaleByScaleDevicePixelsPerLogicalPixel) {
  Pixels expected(GetParam().pixels.begin(), GetParam().pixels.end());
  // The column is taken from the real client size, so LastRowAndColumn only fits a client 192
  // pixels wide and at most 123 high: its line is at x 191 and ends before row 123. It shows that
  // the outermost blocks are filled completely too.
  if (expected.empty()) {
    for (int y = 0; y < client.Height(); ++y) expected.insert({client.Width() - 1, y});
  }
  win::TClientDC dc(window);
  dc.SelectObject(win::TPen(win::TColor(255, 0, 0)));
  dc.MoveTo(GetParam().from.x, GetParam().from.y);
  dc.LineTo(GetParam().to.x, GetParam().to.y);
  EXPECT_EQ(LogicalPixelsOf(kRed), expected);
}

INSTANTIATE_TEST_SUITE_P(Lines, DeviceScaleLine, testing::ValuesIn(kLineCases),
                         case_names::ByName());

// A paint region of two rectangles clips pixel by pixel, in logical pixels.
TEST_F(DeviceScaleSurface, ALineInAPaintOfTwoRectanglesKeepsToThem) {
  // The handler always draws the full line from 0 to 100 on row 10; whatever is missing afterwards
  // was removed by the clip of the paint.
  window.onPaint = [](win::TDC& dc) {
    dc.SelectObject(win::TPen(win::TColor(255, 0, 0)));
    dc.MoveTo(0, 10);
    dc.LineTo(100, 10);
  };
  // Row 10 meets the first rectangle in columns 5 to 7 and the second in columns 30 and 31. The
  // third lies below the line but widens the bounding box to column 50, so clipping to that box
  // alone would also paint the gaps. The false asks for no erasing.
  window.InvalidateRect(win::TRect(5, 0, 8, 20), false);
  window.InvalidateRect(win::TRect(30, 8, 32, 12), false);
  window.InvalidateRect(win::TRect(50, 50, 51, 51), false);
  // Invalidating only queues the paint; the handler runs here, before the surface is read.
  DeliverPosted();
  EXPECT_EQ(LogicalPixelsOf(kRed), (Pixels{{5, 10}, {6, 10}, {7, 10}, {30, 10}, {31, 10}}));
}

// An enlarged rendering would fill whole blocks; text drawn at the device
// resolution has glyph edges inside blocks.
TEST_F(DeviceScaleSurface, TextIsRasterisedAtTheDeviceResolution) {
  win::TClientDC dc(window);
  // In GDI a negative height asks for the character height, without the internal leading.
  dc.SelectObject(win::TFont(Cp932("ＭＳ Ｐゴシック"), -24));
  const std::string text = Cp932("成績Ag");
  ASSERT_TRUE(dc.TextOut(10, 10, text));
  const win::TSize extent = dc.GetTextExtent(text);
  const QImage surface = Surface();
  int splitBlocks = 0;
  int inkOutsideCell = 0;
  // Stops one short of the edge because the block's second row and column are read as well.
  for (int y = 0; y + 1 < surface.height(); y += kScale) {
    for (int x = 0; x + 1 < surface.width(); x += kScale) {
      const QRgb first = surface.pixel(x, y);
      // A block counts as split when any of its other three pixels differs from the first. Text
      // enlarged from logical pixels would give no split block at all.
      const bool split = surface.pixel(x + 1, y) != first || surface.pixel(x, y + 1) != first ||
                         surface.pixel(x + 1, y + 1) != first;
      // The cell starts at (10, 10) and has the size from GetTextExtent, both in logical pixels,
      // so device coordinates are divided by the scale first.
      const bool inCell = x / kScale >= 10 && x / kScale < 10 + extent.cx && y / kScale >= 10 &&
                          y / kScale < 10 + extent.cy;
      splitBlocks += split;
      // Outside the cell a block must be whole and white; anything else counts as ink that has
      // left it.
      inkOutsideCell += !inCell && (split || first != kWhite);
    }
  }
  EXPECT_GT(splitBlocks, 20);
  EXPECT_EQ(inkOutsideCell, 0) << "the cell keeps its logical size";
}

// Gives the image as encoded PNG bytes, the form in which the test registers a bitmap resource.
// The buffer writes into the local array, which is then returned.
QByteArray PngOf(const QImage& image) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

TEST_F(DeviceScaleSurface, APictureKeepsItsLogicalSizeAndCoversItsBlocks) {
  QImage source(4, 3, QImage::Format_RGB32);
  source.fill(qRgb(255, 0, 0));
  // The span below only views these bytes, so they are held in a local that is still alive when
  // the picture is loaded.
  const QByteArray png = PngOf(source);
  win::RegisterBitmapResource(
      "IDB_SCALED", std::span(reinterpret_cast<const unsigned char*>(png.constData()), png.size()));
  const win::TBitmap picture("IDB_SCALED");
  ASSERT_TRUE(picture.IsValid());
  EXPECT_EQ(picture.Width(), 4);
  EXPECT_EQ(picture.Height(), 3);
  win::TMemoryDC memory;
  memory.SelectObject(picture);
  win::TClientDC dc(window);
  // Sizes and positions are logical: the 4 by 3 picture has to fill 4 by 3 whole blocks, which is
  // 8 by 6 device pixels.
  ASSERT_TRUE(dc.BitBlt(20, 30, picture.Width(), picture.Height(), memory, 0, 0));
  Pixels expected;
  for (int y = 30; y < 33; ++y) {
    for (int x = 20; x < 24; ++x) expected.insert({x, y});
  }
  EXPECT_EQ(LogicalPixelsOf(kRed), expected);
}

// Width and height are the logical size that the bitmap reports, not that of the image it holds.
struct TLargerRenderCase {
  const char* name;
  int width;
  int height;
};

const TLargerRenderCase kLargerRenders[] = {
    {"IDB_BITMAP_4", 367, 372},
    {"IDB_ORBEL_BMP", 88, 24},
};

class DeviceScalePicture : public testing::TestWithParam<TLargerRenderCase> {};

// The artwork's larger render gives the device pixels, not an enlargement.
TEST_P(DeviceScalePicture, ComesFromTheLargerRender) {
  const win::TBitmap picture(GetParam().name);
  ASSERT_TRUE(picture.IsValid());
  EXPECT_EQ(picture.Width(), GetParam().width);
  EXPECT_EQ(picture.Height(), GetParam().height);
  // Loaded straight from the resource for comparison and converted to RGB32, because QImage counts
  // images of different formats as unequal.
  const QImage larger = QImage(QStringLiteral(":/bitmaps/%1@2x.png").arg(GetParam().name))
                            .convertToFormat(QImage::Format_RGB32);
  // For the 88 by 24 artwork the larger render must be 176 by 48; a resource of another size stops
  // the test before the pixels are compared.
  ASSERT_EQ(larger.size(), QSize(GetParam().width, GetParam().height) * kScale);
  EXPECT_EQ(picture.Data().image, larger);
  EXPECT_EQ(picture.Data().image.devicePixelRatio(), kScale);
}

INSTANTIATE_TEST_SUITE_P(Artwork, DeviceScalePicture, testing::ValuesIn(kLargerRenders),
                         case_names::ByName());

// A compatible bitmap is at the device scale, so what is drawn into it comes
// across device pixel for device pixel.
TEST_F(DeviceScaleSurface, MemoryBitmapsCopyDevicePixelForDevicePixel) {
  const win::TBitmap bitmap(40, 30);
  EXPECT_EQ(bitmap.Width(), 40);
  EXPECT_EQ(bitmap.Height(), 30);
  win::TMemoryDC memory;
  memory.SelectObject(bitmap);
  // Filled first, so every pixel compared later has a known value and the one above the line can
  // be expected to be white.
  memory.FillRect(win::TRect(0, 0, 40, 30), win::TBrush(win::TColor(255, 255, 255)));
  memory.SelectObject(win::TFont(Cp932("ＭＳ ゴシック"), -16));
  memory.TextOut(2, 2, "Ag");
  memory.SelectObject(win::TPen(win::TColor(255, 0, 0)));
  memory.MoveTo(0, 25);
  memory.LineTo(40, 25);
  win::TClientDC dc(window);
  ASSERT_TRUE(dc.BitBlt(50, 60, 40, 30, memory, 0, 0));
  // The part begins at logical (10, 20) of the bitmap and is 20 by 10, so it includes a piece of
  // the red line on row 25. It shows that source offsets are scaled as well.
  ASSERT_TRUE(dc.BitBlt(100, 10, 20, 10, memory, 10, 20));
  const QImage& pixels = bitmap.Data().image;
  ASSERT_EQ(pixels.size(), QSize(40, 30) * kScale);
  const QImage surface = Surface();
  // Position and size are both multiplied: logical (50, 60) with 40 by 30 becomes device (100,
  // 120) with 80 by 60.
  const QImage drawn = surface.copy(QRect(QPoint(50, 60) * kScale, QSize(40, 30) * kScale));
  const QImage part = surface.copy(QRect(QPoint(100, 10) * kScale, QSize(20, 10) * kScale));
  EXPECT_EQ(drawn, pixels);
  EXPECT_EQ(part, pixels.copy(QRect(QPoint(10, 20) * kScale, QSize(20, 10) * kScale)));
  // Device pixel (9, 12), the second column of logical pixel (4, 6), lies in the text; the corner
  // it is compared with is blank.
  EXPECT_NE(drawn.pixel(4 * kScale + 1, 6 * kScale), drawn.pixel(0, 0)) << "the text came across";
  // Logical row 25 covers device rows 50 and 51, so both must be red, while row 49, the last of
  // the row above, stays white.
  EXPECT_EQ(drawn.pixel(0, 25 * kScale), kRed);
  EXPECT_EQ(drawn.pixel(1, 25 * kScale + 1), kRed);
  EXPECT_EQ(drawn.pixel(0, 24 * kScale + 1), kWhite);
}

// The position uses Qt's logical units, which may have fractions; at this scale a half is one
// device pixel.
struct TPointerCase {
  const char* name;
  QPointF at;
  win::TPoint logical;
};

// At 10.5 the device pixel is 21, the second of the block 20 to 21, so it still belongs to logical
// pixel 10. At 11 it is 22, where the next block begins.
const TPointerCase kPointerCases[] = {
    {"WholePixel", {10, 20}, {10, 20}},
    {"SecondDevicePixelOfABlock", {10.5, 20.5}, {10, 20}},
    {"NextBlock", {11, 21}, {11, 21}},
};

class DeviceScalePointer : public DeviceScaleSurface,
                           public testing::WithParamInterface<TPointerCase> {};

// A press reaches the window at the logical pixel whose block it hit.
TEST_P(DeviceScalePointer, APressLandsInTheLogicalPixelItsDevicePixelBelongsTo) {
  QWidget* widget = ToWidget(window.GetHandle());
  // The widget's coordinates begin above the menu bar, the recorded point at the client area, so
  // the bar's height is added here.
  const QPointF at = GetParam().at + QPointF(0, window.MenuBarHeight());
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  // sendEvent delivers at once, so the handler has run when the next line checks it.
  QCoreApplication::sendEvent(widget, &press);
  ASSERT_TRUE(window.pressed);
  EXPECT_EQ(*window.pressed, GetParam().logical);
}

// The same press as the display delivers it: to the window's QWindow, whose
// own delivery passes it on to the widget.
TEST_P(DeviceScalePointer, APressFromTheDisplayLandsInThePixelItsDevicePixelBelongsTo) {
  QWidget* widget = ToWidget(window.GetHandle());
  const QPointF at = GetParam().at + QPointF(0, window.MenuBarHeight());
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget->windowHandle(), &press);
  // Completes the click with no button left down. The recorder notes only button-down messages, so
  // the recorded point remains that of the press.
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget->windowHandle(), &release);
  ASSERT_TRUE(window.pressed);
  EXPECT_EQ(*window.pressed, GetParam().logical);
}

// While the pointer is confined to a row, the second device pixel of the
// row's last logical pixel is still that pixel: the press is taken there and
// the pointer is not moved back into the row.
TEST_F(DeviceScaleSurface, TheSecondHalfOfAConfinedRowsLastPixelIsThatPixel) {
  QWidget* widget = ToWidget(window.GetHandle());
  win::TPoint origin{0, 0};
  // Converts the point in place: origin now holds the screen position of the client area's top
  // left corner, the base for the clip and pointer coordinates.
  window.ClientToScreen(origin);
  // Top and bottom are equal, so the rectangle names a single row. Its right edge is excluded,
  // which makes client column 149 the last one allowed.
  const win::TRect row(origin.x + 5, origin.y + 40, origin.x + 150, origin.y + 40);
  // A known place inside the row, set before the clip, against which a later move of the pointer
  // would show.
  win::SetCursorPos(origin.x + 100, origin.y + 40);
  ASSERT_TRUE(win::ClipCursor(&row));
  // Device pixel (299, 81) in the client area, which halves to logical (149, 40). Rounded up
  // instead, it would be (150, 41), outside the confined row.
  const QPointF at = QPointF(149.5, 40.5 + window.MenuBarHeight());
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(widget->windowHandle(), &press);
  win::TPoint pointer;
  // Read while the clip is still in force, as the question is whether the press made it move the
  // pointer.
  win::GetCursorPos(pointer);
  // Released before the assertions, because a failing ASSERT leaves the test at once and the
  // pointer would stay confined.
  win::ReleaseCursorClip();
  ASSERT_TRUE(window.pressed);
  EXPECT_EQ(*window.pressed, (win::TPoint{149, 40}));
  EXPECT_EQ(pointer, (win::TPoint{origin.x + 100, origin.y + 40})) << "the pointer was moved";
}

INSTANTIATE_TEST_SUITE_P(Presses, DeviceScalePointer, testing::ValuesIn(kPointerCases),
                         case_names::ByName());

}  // namespace
