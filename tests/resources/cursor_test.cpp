/*
 * Checks the drag cursor pictures against the table that lists them: format, size, clear surround,
 * hot spot, coloured numbers and flames. The parameterised tests take a flat table index, split by
 * division into a set and a position k within it; position 0 is the cursor at rest, the later ones
 * belong to dragging. Pixel questions go through FindInk, which applies a colour predicate and
 * returns a count, a mean column and a mask. The last test reads the table alone and loads no
 * picture.
 */
#include <gtest/gtest.h>

#include <string>

#include "png_header.h"
#include "resource_files.h"
#include "resources/cursor_hotspots.h"

namespace {

using resources::kCursorSize;
using resources::kCursorsPerSet;
using resources::kDragCursors;
using resources::TCursorResource;

// Full opacity and strict channel limits leave out blended edge pixels: (0, 0, 200) counts, while
// white fails on red and green.
bool IsDigitBlue(QRgb pixel) {
  return qAlpha(pixel) == 255 && qBlue(pixel) > 180 && qRed(pixel) < 80 && qGreen(pixel) < 80;
}

bool IsDigitGreen(QRgb pixel) {
  return qAlpha(pixel) == 255 && qGreen(pixel) > 110 && qRed(pixel) < 80 && qBlue(pixel) < 80;
}

// Orange such as (255, 140, 0) counts, but pure yellow fails because its green of 255 is not below
// 200. Unlike the digits, partly clear pixels above alpha 128 count too.
bool IsFlame(QRgb pixel) {
  return qAlpha(pixel) > 128 && qRed(pixel) > 230 && qGreen(pixel) < 200 && qBlue(pixel) < 100;
}

struct Ink {
  int pixels = 0;
  double meanX = 0;
  QImage mask;
};

template <typename Test>
Ink FindInk(const QImage& cursor, Test isInk) {
  Ink ink;
  ink.mask = QImage(cursor.size(), QImage::Format_Mono);
  // A new QImage has uninitialised pixels, and masks are compared whole later, so the background
  // has to be cleared first.
  ink.mask.fill(0);
  for (int y = 0; y < cursor.height(); ++y) {
    for (int x = 0; x < cursor.width(); ++x) {
      if (!isInk(cursor.pixel(x, y))) continue;
      ++ink.pixels;
      ink.meanX += x;
      ink.mask.setPixel(x, y, 1);
    }
  }
  // Without ink the mean stays 0 rather than becoming 0 / 0.
  if (ink.pixels > 0) ink.meanX /= ink.pixels;
  return ink;
}

std::string File(const TCursorResource& cursor) { return "cursors/" + std::string(cursor.file); }

class DragCursor : public testing::TestWithParam<int> {
 protected:
  const TCursorResource& cursor() const { return kDragCursors[GetParam()]; }
  int set() const { return GetParam() / kCursorsPerSet; }
  int k() const { return GetParam() % kCursorsPerSet; }
};

TEST_P(DragCursor, IsA32By32PictureWithTransparency) {
  const std::optional<PngHeader> header = ReadPngHeader(ResourcePath(File(cursor())));
  ASSERT_TRUE(header.has_value()) << cursor().file;
  EXPECT_EQ(header->colourType, PngColourType::kRgba);
  const QImage image = LoadResource(File(cursor()));
  ASSERT_EQ(image.size(), QSize(kCursorSize, kCursorSize));
  int transparent = 0;
  for (int y = 0; y < kCursorSize; ++y) {
    for (int x = 0; x < kCursorSize; ++x) transparent += qAlpha(image.pixel(x, y)) == 0 ? 1 : 0;
  }
  EXPECT_GT(transparent, kCursorSize * kCursorSize / 4) << "the figure needs a clear surround";
}

// The pointer acts at the hot spot, so the figure must be drawn there.
TEST_P(DragCursor, FigureTouchesTheHotSpot) {
  const QImage image = LoadResource(File(cursor()));
  ASSERT_EQ(image.size(), QSize(kCursorSize, kCursorSize));
  const QRect inside(0, 0, kCursorSize, kCursorSize);
  ASSERT_TRUE(inside.contains(cursor().hotX, cursor().hotY));
  int strongest = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      const QPoint near(cursor().hotX + dx, cursor().hotY + dy);
      // At a hot spot of (0, 0) only four of the nine positions lie inside the picture, hence the
      // check before reading a pixel.
      if (inside.contains(near)) strongest = std::max(strongest, qAlpha(image.pixel(near)));
    }
  }
  EXPECT_GE(strongest, 128) << cursor().name << " at (" << cursor().hotX << ", " << cursor().hotY
                            << ")";
}

// Cursor k of a set shows k in blue at the left and k + 1 in green at the
// right; the first cursor of a set shows neither.
TEST_P(DragCursor, ShowsTheLevelNumbersOnlyWhileDragging) {
  const QImage image = LoadResource(File(cursor()));
  ASSERT_FALSE(image.isNull());
  const Ink blue = FindInk(image, IsDigitBlue);
  const Ink green = FindInk(image, IsDigitGreen);
  if (k() == 0) {
    EXPECT_EQ(blue.pixels, 0);
    EXPECT_EQ(green.pixels, 0);
    return;
  }
  EXPECT_GE(blue.pixels, 12) << "lower level number";
  EXPECT_GE(green.pixels, 12) << "upper level number";
  EXPECT_LT(blue.meanX, green.meanX) << "blue belongs at the left, green at the right";
}

// The end of 30 is written out, so it has to follow the size of kDragCursors, which each value
// indexes.
INSTANTIATE_TEST_SUITE_P(Artwork, DragCursor, testing::Range(0, 30),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(kDragCursors[info.param].name);
                         });

QImage LoadCursor(int set, int k) {
  return LoadResource(File(kDragCursors[set * kCursorsPerSet + k]));
}

// Each boundary's cursor names its own pair of levels.
TEST(DragCursorSet, EveryBoundaryHasItsOwnNumbers) {
  // Position 0 carries no numbers, so k starts at 1; starting other at k + 1 compares each pair
  // once.
  for (int set = 0; set < 3; ++set) {
    for (int k = 1; k < kCursorsPerSet; ++k) {
      for (int other = k + 1; other < kCursorsPerSet; ++other) {
        // The masks hold only where the ink lies, so two cursors showing the same digits in the
        // same place compare equal and fail.
        EXPECT_NE(FindInk(LoadCursor(set, k), IsDigitBlue).mask,
                  FindInk(LoadCursor(set, other), IsDigitBlue).mask)
            << "set " << set << ", cursors " << k << " and " << other;
        EXPECT_NE(FindInk(LoadCursor(set, k), IsDigitGreen).mask,
                  FindInk(LoadCursor(set, other), IsDigitGreen).mask)
            << "set " << set << ", cursors " << k << " and " << other;
      }
    }
  }
}

TEST(DragCursorSet, RocketFlamesOnlyWhileDragging) {
  constexpr int kRocketSet = 1;
  EXPECT_EQ(FindInk(LoadCursor(kRocketSet, 0), IsFlame).pixels, 0);
  for (int k = 1; k < kCursorsPerSet; ++k) {
    EXPECT_GE(FindInk(LoadCursor(kRocketSet, k), IsFlame).pixels, 10) << "cursor " << k;
  }
}

TEST(DragCursorTable, NamesFilesAndHotSpotsFollowTheSets) {
  struct SetHotSpots {
    QPoint resting;
    QPoint dragging;
  };
  // One row for each set; position 0 uses resting, the others dragging, so in the first set the
  // hot spot moves from (0, 16) to (8, 0).
  const SetHotSpots expected[] = {{{0, 16}, {8, 0}}, {{0, 0}, {0, 0}}, {{16, 0}, {16, 0}}};
  for (int index = 0; index < static_cast<int>(kDragCursors.size()); ++index) {
    const TCursorResource& cursor = kDragCursors[index];
    const std::string name = "IDC_CURSOR_" + std::to_string(index + 1);
    EXPECT_EQ(cursor.name, name);
    EXPECT_EQ(cursor.file, name + ".png");
    // Compares addresses: the lookup must return the table's own entry, not an equal copy.
    EXPECT_EQ(resources::FindDragCursor(name), &cursor);
    const SetHotSpots& spots = expected[index / kCursorsPerSet];
    const QPoint hot = index % kCursorsPerSet == 0 ? spots.resting : spots.dragging;
    EXPECT_EQ(QPoint(cursor.hotX, cursor.hotY), hot) << name;
  }
  EXPECT_EQ(resources::FindDragCursor("IDC_CURSOR_31"), nullptr);
  EXPECT_EQ(resources::FindDragCursor("IDC_CURSOR_0"), nullptr);
}

}  // namespace
