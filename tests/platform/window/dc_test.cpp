/*
 * Draws through device contexts and compares the resulting pixels with exact sets, bounding boxes
 * or source images. The fixture selects a white 40 by 30 bitmap into a memory context, so whatever
 * is not white afterwards was drawn by the test. Lines, fills, pens and block copies are checked
 * first in plain pixel units, then under a scaled mapping. The last groups use coordinates near
 * the limits of int, where the visible part must equal that of a short line or fill the bitmap
 * exactly.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <set>
#include <utility>

#include "case_names.h"
#include "platform/api/dc.h"
#include "platform/qt/bitmap_data.h"
#include "platform/qt/window_host.h"
#include "test_windows.h"

namespace {

using case_names::PrintTo;

// Full alpha is part of these values because QImage::pixel returns it for opaque pixels, and the
// comparisons are exact.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;

using Pixels = std::set<std::pair<int, int>>;

// A memory device context on a white bitmap, whose pixels the test reads.
class DeviceContext : public testing::Test {
 protected:
  // The bitmap is filled at once, since the helpers below treat white as untouched.
  DeviceContext() : bitmap(40, 30) {
    dc.SelectObject(bitmap);
    dc.FillRect(win::TRect(0, 0, 40, 30), win::TColor::White);
  }

  const QImage& Image() const { return bitmap.Data().image; }

  Pixels PixelsOf(QRgb colour) const {
    Pixels found;
    for (int y = 0; y < Image().height(); ++y) {
      for (int x = 0; x < Image().width(); ++x) {
        if (Image().pixel(x, y) == colour) found.insert({x, y});
      }
    }
    return found;
  }

  // The bounding box of everything that is not white, right and bottom excluded.
  win::TRect InkBounds() const {
    // The start values lie outside the bitmap on the wrong sides, so the first inked pixel
    // replaces all four: ink only at (3, 4) gives (3, 4, 4, 5). With no ink they come back
    // unchanged, which a test below uses as its sign of an untouched bitmap.
    win::TRect bounds(1000, 1000, -1, -1);
    for (int y = 0; y < Image().height(); ++y) {
      for (int x = 0; x < Image().width(); ++x) {
        if (Image().pixel(x, y) == kWhite) continue;
        bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                  std::max(bounds.bottom, y + 1)};
      }
    }
    return bounds;
  }

  // Declared before the context, so the context that has it selected is destroyed first.
  win::TBitmap bitmap;
  win::TMemoryDC dc;
};

struct TLineCase {
  const char* name;
  win::TPoint from, to;
  Pixels painted;
};

// Each list holds the start point and leaves out the end point. In ShallowSlope y grows by a third
// per column and is rounded to the nearest row: x 2 gives 0.67 and row 1, x 4 gives 1.33 and row
// 1, x 5 gives 1.67 and row 2.
const TLineCase kLineCases[] = {
    {"RightwardStopsBeforeTheEnd", {2, 5}, {6, 5}, {{2, 5}, {3, 5}, {4, 5}, {5, 5}}},
    {"LeftwardStopsBeforeTheEnd", {6, 5}, {2, 5}, {{6, 5}, {5, 5}, {4, 5}, {3, 5}}},
    {"TickFromTopToAxis", {10, 7}, {10, 10}, {{10, 7}, {10, 8}, {10, 9}}},
    {"UpwardTick", {3, 9}, {3, 6}, {{3, 9}, {3, 8}, {3, 7}}},
    {"Diagonal", {1, 1}, {5, 5}, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}},
    {"ShallowSlope", {0, 0}, {6, 2}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
    {"ZeroLengthPaintsNothing", {4, 4}, {4, 4}, {}},
};

class LineTo : public DeviceContext, public testing::WithParamInterface<TLineCase> {};

}  // namespace

TEST_F(DeviceContext, NewContextHasBlackTextOnWhiteOpaqueBackgroundAndTextMapping) {
  EXPECT_EQ(dc.GetTextColor(), win::TColor::Black);
  EXPECT_EQ(dc.GetBkColor(), win::TColor::White);
  // SetBkMode returns the mode it replaces, so this call reads the default while changing it.
  EXPECT_EQ(dc.SetBkMode(win::TRANSPARENT), win::OPAQUE);
  EXPECT_EQ(dc.GetMapMode(), win::MM_TEXT);
  dc.MoveTo(0, 0);
  dc.LineTo(3, 0);
  EXPECT_EQ(PixelsOf(kBlack), (Pixels{{0, 0}, {1, 0}, {2, 0}})) << "a black one-pixel pen";
}

TEST_F(DeviceContext, NumColorsIsMinusOneOnTheScreen) {
  // GDI answers -1 for a device with more than 256 colours; the memory context and the window's
  // context must agree on it.
  EXPECT_EQ(dc.GetDeviceCaps(win::NUMCOLORS), -1);
  TPaintRecorder window;
  CreateAndShow(window);
  win::TClientDC client(window);
  EXPECT_EQ(client.GetDeviceCaps(win::NUMCOLORS), -1);
  EXPECT_EQ(client.GetDeviceCaps(win::HORZRES), window.GetClientRect().Width());
}

TEST_F(DeviceContext, FillRectExcludesRightAndBottom) {
  dc.FillRect(win::TRect(3, 4, 7, 9), win::TColor(255, 0, 0));
  EXPECT_EQ(InkBounds(), win::TRect(3, 4, 7, 9));
  EXPECT_EQ(PixelsOf(kRed).size(), 4u * 5u);
  // The first of these has no width (20 to 20), the second has its right edge left of its left
  // edge. The count must stay at the 20 pixels of the fill above.
  dc.FillRect(win::TRect(20, 20, 20, 25), win::TColor(255, 0, 0));
  dc.FillRect(win::TRect(25, 20, 22, 25), win::TColor(255, 0, 0));
  EXPECT_EQ(PixelsOf(kRed).size(), 20u) << "empty and inverted rectangles fill nothing";
}

TEST_P(LineTo, PaintsTheStartPointAndNotTheEndPoint) {
  const TLineCase& line = GetParam();
  dc.MoveTo(line.from);
  EXPECT_TRUE(dc.LineTo(line.to));
  EXPECT_EQ(PixelsOf(kBlack), line.painted);
  // The position moves to the end point although its pixel stays unpainted, so a following LineTo
  // starts by painting exactly that pixel.
  EXPECT_EQ(dc.GetCurrentPosition(), line.to);
}

INSTANTIATE_TEST_SUITE_P(Lines, LineTo, testing::ValuesIn(kLineCases), case_names::ByName());

TEST_F(DeviceContext, PenColourAndWidth) {
  // The pen is a temporary that is gone before the line is drawn, so the context must keep what it
  // needs of it.
  dc.SelectObject(win::TPen(win::TColor(255, 0, 0)));
  dc.MoveTo(1, 1);
  dc.LineTo(4, 1);
  EXPECT_EQ(PixelsOf(kRed), (Pixels{{1, 1}, {2, 1}, {3, 1}}));
  dc.SelectObject(win::TPen(win::TColor(0, 0, 0), 3));
  dc.MoveTo(10, 10);
  dc.LineTo(20, 10);
  // A pen of width 3 is centred on the line: at y 10 it covers rows 9 to 11 and leaves row 12
  // alone. Column 15 is far from both ends, so the shape of the caps has no part in the result.
  EXPECT_TRUE(PixelsOf(kBlack).contains({15, 9}));
  EXPECT_TRUE(PixelsOf(kBlack).contains({15, 11}));
  EXPECT_FALSE(PixelsOf(kBlack).contains({15, 12}));
  // Returns to the black one-pixel pen of a new context, which paints row 20 and not row 21.
  dc.RestorePen();
  dc.MoveTo(0, 20);
  dc.LineTo(2, 20);
  EXPECT_TRUE(PixelsOf(kBlack).contains({1, 20}));
  EXPECT_FALSE(PixelsOf(kBlack).contains({1, 21}));
}

TEST_F(DeviceContext, BitBltCopiesTheBlockExactly) {
  QImage source(4, 3, QImage::Format_RGB32);
  for (int y = 0; y < 3; ++y) {
    // Every pixel gets its own colour, none of them white, so a shifted, mirrored or incomplete
    // copy cannot pass.
    for (int x = 0; x < 4; ++x) source.setPixel(x, y, qRgb(10 * x, 20 * y, 200));
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  // PNG is lossless, which lets the copied block be compared with the source for equality.
  ASSERT_TRUE(source.save(&buffer, "PNG"));
  win::RegisterBitmapResource(
      9001, std::span(reinterpret_cast<const unsigned char*>(png.constData()), png.size()));

  // Looked up by number, so the resource must have been registered before this.
  const win::TBitmap picture(9001);
  ASSERT_TRUE(picture.IsValid());
  EXPECT_EQ(picture.Width(), 4);
  EXPECT_EQ(picture.Height(), 3);
  win::TMemoryDC pictureDc;
  pictureDc.SelectObject(picture);
  ASSERT_TRUE(dc.BitBlt(5, 6, 4, 3, pictureDc, 0, 0));
  EXPECT_EQ(Image().copy(5, 6, 4, 3), source);
  EXPECT_EQ(InkBounds(), win::TRect(5, 6, 9, 9));

  // A nonzero source offset shows that the source coordinates are honoured: the block starts at
  // (1, 1) of the picture.
  ASSERT_TRUE(dc.BitBlt(20, 20, 2, 2, pictureDc, 1, 1));
  EXPECT_EQ(Image().copy(20, 20, 2, 2), source.copy(1, 1, 2, 2));
}

TEST_F(DeviceContext, BitmapsByNameAndMissingOnes) {
  QImage source(2, 2, QImage::Format_RGB32);
  source.fill(qRgb(1, 2, 3));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  source.save(&buffer, "PNG");
  win::RegisterBitmapResource(
      "IDB_TEST", std::span(reinterpret_cast<const unsigned char*>(png.constData()), png.size()));
  EXPECT_TRUE(win::TBitmap("IDB_TEST").IsValid());
  EXPECT_FALSE(win::TBitmap(424242).IsValid());
  win::TMemoryDC empty;
  // A context with an invalid bitmap has nothing to copy. BitBlt must say so and leave the target
  // white, so the bounds keep their start values.
  empty.SelectObject(win::TBitmap(424242));
  EXPECT_FALSE(dc.BitBlt(0, 0, 2, 2, empty, 0, 0));
  EXPECT_EQ(InkBounds(), win::TRect(1000, 1000, -1, -1));
}

TEST_F(DeviceContext, AnisotropicMappingScalesCoordinatesAndPens) {
  // The extents give factors of 200 / 100 = 2 across and 300 / 100 = 3 down, so the rectangle (1,
  // 1, 4, 3) lands on (2, 3, 8, 9). The line from (6, 8) to (14, 8) runs in device pixels from
  // (12, 24) to (28, 24), which puts column 20 in its middle.
  dc.SetMapMode(win::MM_ANISOTROPIC);
  dc.SetWindowExt({100, 100});
  dc.SetViewportExt({200, 300});
  dc.FillRect(win::TRect(1, 1, 4, 3), win::TColor(255, 0, 0));
  EXPECT_EQ(InkBounds(), win::TRect(2, 3, 8, 9));
  dc.SelectObject(win::TPen(win::TColor(0, 0, 0)));
  dc.MoveTo(6, 8);
  dc.LineTo(14, 8);
  const Pixels black = PixelsOf(kBlack);
  EXPECT_TRUE(black.contains({20, 24}));
  EXPECT_GE(std::count_if(black.begin(), black.end(), [](auto p) { return p.first == 20; }), 2)
      << "a one-unit pen is two device pixels wide at this scale";
}

namespace {

// A line through the lattice point `through` with the primitive direction
// `step`, its ends `reach` steps away on either side. Inside the bitmap it is
// the same as the short line from `through` on: the Bresenham error term at a
// lattice point of the line is what it was at the start.
struct TFarLineCase {
  const char* name;
  win::TPoint through;
  win::TPoint step;
  int penWidth;
  int scale;  // MM_ANISOTROPIC viewport extent per window extent; 1: MM_TEXT
};

// Each through point lies just outside the bitmap, so a line starting there still paints
// everything of it that can be seen.
const TFarLineCase kFarLineCases[] = {
    {"ShallowFromFarLeft", {-2, 3}, {5, 2}, 1, 1},
    {"SteepFromFarBelow", {31, 33}, {-1, -4}, 1, 1},
    {"DiagonalFromFarTopRight", {41, -1}, {-1, 1}, 1, 1},
    {"HorizontalAcrossEverything", {-1, 12}, {1, 0}, 1, 1},
    {"ScaledBeyondTheIntRange", {-1, 1}, {3, 1}, 1, 3},
    {"ScaledSteepBeyondTheIntRange", {4, -1}, {-1, 5}, 1, 3},
    {"WidePenFromFarLeft", {-8, 6}, {9, 2}, 3, 1},
    {"WidePenScaled", {-1, 1}, {3, 1}, 2, 2},
};

class FarLineTo : public DeviceContext, public testing::WithParamInterface<TFarLineCase> {
 protected:
  // Called twice per case. It wipes the bitmap first, so the second drawing is not mixed with the
  // first, and ends in MM_TEXT, so the next call again begins with one unit per pixel.
  void Draw(win::TPoint from, win::TPoint to, const TFarLineCase& c) {
    dc.FillRect(win::TRect(0, 0, 40, 30), win::TColor::White);
    if (c.scale != 1) {
      dc.SetMapMode(win::MM_ANISOTROPIC);
      dc.SetWindowExt({1, 1});
      dc.SetViewportExt({c.scale, c.scale});
    }
    dc.SelectObject(win::TPen(win::TColor::Black, c.penWidth));
    dc.MoveTo(from);
    EXPECT_TRUE(dc.LineTo(to));
    dc.SetMapMode(win::MM_TEXT);
  }
};

// Negative steps go backwards. The result stays a lattice point of the line, which keeps the slope
// exact however far away the ends are.
win::TPoint Along(const TFarLineCase& c, int steps) {
  return {c.through.x + steps * c.step.x, c.through.y + steps * c.step.y};
}

}  // namespace

TEST_P(FarLineTo, PaintsWhatTheWholeLinePaintsOnTheBitmap) {
  const TFarLineCase& c = GetParam();
  const int major = std::max(std::abs(c.step.x), std::abs(c.step.y));
  // Dividing by the larger step keeps the ends within int: for step (5, 2) reach is 400,000,000
  // and x runs from -2,000,000,002 to 1,999,999,998. A scale of 3 then takes the device
  // coordinates to about 6,000,000,000, beyond int.
  const int reach = 2'000'000'000 / major;
  Draw(Along(c, -reach), Along(c, reach), c);
  const Pixels far = PixelsOf(kBlack);
  // Near ends on the same line, as Qt strokes wide pens too: through the
  // bitmap and a good way past it on both sides.
  const int nearReach = (c.penWidth == 1 ? 0 : 20) / major + 1;
  // For step (5, 2) the one-pixel line goes from the through point 60 / 5 + 8 = 20 steps on, to
  // (98, 43). For step (9, 2) with the wide pen nearReach is 20 / 9 + 1 = 3, so it starts back at
  // (-35, 0), which keeps its end cap off the bitmap.
  Draw(Along(c, c.penWidth == 1 ? 0 : -nearReach), Along(c, 60 / major + 8), c);
  // Without this, two lines that both painted nothing would count as equal.
  EXPECT_FALSE(far.empty());
  EXPECT_EQ(far, PixelsOf(kBlack));
}

INSTANTIATE_TEST_SUITE_P(Lines, FarLineTo, testing::ValuesIn(kFarLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DeviceContext, FillRectFarBeyondTheBitmapFillsTheBitmapExactly) {
  // The width of 4,000,000,000 does not fit in an int, so a fill that computes right minus left in
  // int would go wrong here.
  dc.FillRect(win::TRect(-2'000'000'000, 5, 2'000'000'000, 7), win::TColor(255, 0, 0));
  EXPECT_EQ(InkBounds(), win::TRect(0, 5, 40, 7));
  dc.SetMapMode(win::MM_ANISOTROPIC);
  dc.SetWindowExt({1, 1});
  dc.SetViewportExt({4, 4});
  dc.FillRect(win::TRect(-2'000'000'000, -2'000'000'000, 2'000'000'000, 2'000'000'000),
              win::TColor(255, 0, 0));
  EXPECT_EQ(PixelsOf(kRed).size(), 40u * 30u) << "a scaled rectangle beyond the int range";
}
