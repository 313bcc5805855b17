/*
 * Checks that the picture and icon files have the size, colour storage and brightness the
 * program's drawing relies on. One group compares the PNG header with the decoded image. Others
 * measure the luminance of areas that text or graph lines are drawn over, and compare background
 * borders with the page colour. The last group scales each double-size render down and compares it
 * with the normal picture pixel by pixel.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "../support/case_names.h"
#include "png_header.h"
#include "resource_files.h"

namespace {

using case_names::PrintTo;

// Chooses which checks apply to a picture: a palette of at most 16 colours, 8-bit RGB, or RGBA
// with a transparent corner.
enum class Depth { kSixteenColours, kTrueColour, kWithAlpha };

struct PictureCase {
  const char* file;
  int width;
  int height;
  Depth depth;
};

const PictureCase kPictures[] = {
    {"pictures/IDB_BITMAP_1.png", 551, 338, Depth::kSixteenColours},
    {"pictures/IDB_BITMAP_2.png", 372, 370, Depth::kSixteenColours},
    {"pictures/IDB_BITMAP_4.png", 367, 372, Depth::kTrueColour},
    {"pictures/IDB_BITMAP_4@2x.png", 734, 744, Depth::kTrueColour},
    {"pictures/IDB_ORBEL_BMP.png", 88, 24, Depth::kTrueColour},
    {"pictures/IDB_ORBEL_BMP@2x.png", 176, 48, Depth::kTrueColour},
    {"icons/IDI_ICON_1_16.png", 16, 16, Depth::kWithAlpha},
    {"icons/IDI_ICON_1_24.png", 24, 24, Depth::kWithAlpha},
    {"icons/IDI_ICON_1_32.png", 32, 32, Depth::kWithAlpha},
    {"icons/IDI_ICON_1_48.png", 48, 48, Depth::kWithAlpha},
    {"icons/IDI_ICON_1_64.png", 64, 64, Depth::kWithAlpha},
    {"icons/IDI_ICON_1_128.png", 128, 128, Depth::kWithAlpha},
    {"icons/IDI_ICON_1_256.png", 256, 256, Depth::kWithAlpha},
    {"icons/IDI_ICON_3_16.png", 16, 16, Depth::kWithAlpha},
    {"icons/IDI_ICON_3_24.png", 24, 24, Depth::kWithAlpha},
    {"icons/IDI_ICON_3_32.png", 32, 32, Depth::kWithAlpha},
    {"icons/IDI_ICON_3_48.png", 48, 48, Depth::kWithAlpha},
    {"icons/IDI_ICON_3_64.png", 64, 64, Depth::kWithAlpha},
    {"icons/IDI_ICON_3_128.png", 128, 128, Depth::kWithAlpha},
    {"icons/IDI_ICON_3_256.png", 256, 256, Depth::kWithAlpha},
};

// Compares whole pixel values including alpha, so the same colour at two opacities counts twice.
// It visits every pixel, which suits pictures of this size.
int DistinctColours(const QImage& image) {
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
  }
  return static_cast<int>(colours.size());
}

class PictureFormat : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureFormat, HasItsSizeAndColourDepth) {
  const PictureCase& picture = GetParam();
  // The header tells how the file stores its colours, which the decoded image need not preserve;
  // the image in turn tells which colours are really used.
  const std::optional<PngHeader> header = ReadPngHeader(ResourcePath(picture.file));
  ASSERT_TRUE(header.has_value()) << picture.file;
  EXPECT_EQ(header->width, picture.width);
  EXPECT_EQ(header->height, picture.height);
  const QImage image = LoadResource(picture.file);
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(picture.width, picture.height));
  switch (picture.depth) {
    case Depth::kSixteenColours:
      EXPECT_EQ(header->colourType, PngColourType::kPalette);
      EXPECT_LE(header->paletteEntries, 16);
      // The palette limit bounds what the file can hold, and this bounds what the decoded picture
      // shows.
      EXPECT_LE(DistinctColours(image), 16);
      break;
    case Depth::kTrueColour:
      EXPECT_EQ(header->colourType, PngColourType::kRgb);
      EXPECT_EQ(header->bitDepth, 8);
      // A picture with 16 colours or fewer would not need true colour, so a reduced picture saved
      // as RGB fails here.
      EXPECT_GT(DistinctColours(image), 16);
      break;
    case Depth::kWithAlpha:
      EXPECT_EQ(header->colourType, PngColourType::kRgba);
      // Samples the bottom left corner; the centre pixel must be fully opaque, so an empty or
      // fully transparent icon fails as well.
      EXPECT_EQ(qAlpha(image.pixel(0, picture.height - 1)), 0) << "corner must be transparent";
      EXPECT_EQ(qAlpha(image.pixel(picture.width / 2, picture.height / 2)), 255);
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(Artwork, PictureFormat, testing::ValuesIn(kPictures),
                         case_names::ByFile());

// The starting values suit accumulation: the mean begins as a sum at 0, and darkest begins at the
// top of the scale so that any darker pixel replaces it.
struct AreaMeasure {
  double meanLuminance = 0;
  double darkest = 255;
  double brightShare = 0;  // share of pixels brighter than 128
};

// Both edges of the area are included, as QRect's right() and bottom() name the last column and
// row. The area must not be empty, or the division by its pixel count fails, and it must lie
// within the image.
AreaMeasure Measure(const QImage& image, const QRect& area) {
  AreaMeasure measure;
  int bright = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const double luminance = Luminance(image.pixel(x, y));
      measure.meanLuminance += luminance;
      measure.darkest = std::min(measure.darkest, luminance);
      if (luminance > 128) ++bright;
    }
  }
  const double pixels = static_cast<double>(area.width()) * area.height();
  measure.meanLuminance /= pixels;
  measure.brightShare = bright / pixels;
  return measure;
}

// The greeting in yellow 255, 255, 0 runs from (30, 30) to about x = 260.
TEST(TitlePicture, GreetingAreaIsDarkForYellowText) {
  const QImage title = LoadResource("pictures/IDB_BITMAP_1.png");
  ASSERT_FALSE(title.isNull());
  // The corners are inclusive, giving 261 by 26 = 6786 pixels. A bright share below 0.01 therefore
  // allows at most 67 pixels above luminance 128.
  const AreaMeasure greeting = Measure(title, QRect(QPoint(20, 25), QPoint(280, 50)));
  EXPECT_LT(greeting.meanLuminance, 70.0);
  EXPECT_LT(greeting.brightShare, 0.01) << "nothing light may sit under the greeting";
}

// "Version 3.11a" in magenta at (330, 195) and the notice line in blue-violet
// at (285, 215), 17 pixels high, running to the right edge.
TEST(TitlePicture, VersionAndNoticeBandIsPlainAndLight) {
  const QImage title = LoadResource("pictures/IDB_BITMAP_1.png");
  ASSERT_FALSE(title.isNull());
  // Reaches x = 550, the last column of the 551 pixel wide picture. Rows 190 to 236 enclose both
  // texts, the lower of which ends near 215 + 17 = 232.
  const AreaMeasure band = Measure(title, QRect(QPoint(280, 190), QPoint(550, 236)));
  EXPECT_GT(band.meanLuminance, 235.0);
  // The mean alone would hide a few dark specks behind the text; this limit fails on a single one.
  EXPECT_GT(band.darkest, 200.0);
}

struct BackgroundCase {
  const char* name;
  const char* file;
  QRgb page;
};

class GraphBackground : public testing::TestWithParam<BackgroundCase> {};

// The graph's black ticks, one-pixel bars and labels are drawn over it.
TEST_P(GraphBackground, StaysPaleEverywhere) {
  const QImage picture = LoadResource(GetParam().file);
  ASSERT_FALSE(picture.isNull());
  const AreaMeasure whole = Measure(picture, picture.rect());
  // Applies to the darkest pixel of the whole picture, so that black drawing stands out wherever
  // it falls; the mean then keeps the picture as a whole close to white.
  EXPECT_GT(whole.darkest, 195.0);
  EXPECT_GT(whole.meanLuminance, 240.0);
}

// The window around the picture is filled with the page colour, so a border
// of that colour leaves no visible edge; inside, the motif must be there.
TEST_P(GraphBackground, BlendsIntoThePageColour) {
  const QImage picture = LoadResource(GetParam().file);
  ASSERT_FALSE(picture.isNull());
  const QRgb page = GetParam().page;
  const int right = picture.width() - 1;
  const int bottom = picture.height() - 1;
  for (int x = 0; x <= right; ++x) {
    // ASSERT stops at the first wrong pixel; a border of the wrong colour would otherwise report
    // hundreds of failures.
    ASSERT_EQ(picture.pixel(x, 0), page) << "top row, x = " << x;
    ASSERT_EQ(picture.pixel(x, bottom), page) << "bottom row, x = " << x;
  }
  for (int y = 0; y <= bottom; ++y) {
    ASSERT_EQ(picture.pixel(0, y), page) << "left column, y = " << y;
    ASSERT_EQ(picture.pixel(right, y), page) << "right column, y = " << y;
  }
  int motif = 0;
  for (int y = 0; y <= bottom; ++y) {
    for (int x = 0; x <= right; ++x) motif += picture.pixel(x, y) != page ? 1 : 0;
  }
  // More than a tenth of the pixels must differ from the page colour, so a blank page cannot pass.
  // For 367 by 372 pixels the limit is 136524 / 10 = 13652 in whole numbers.
  EXPECT_GT(motif, picture.width() * picture.height() / 10);
}

INSTANTIATE_TEST_SUITE_P(
    Artwork, GraphBackground,
    testing::Values(
        BackgroundCase{"TrueColour", "pictures/IDB_BITMAP_4.png", qRgb(255, 255, 210)},
        BackgroundCase{"TrueColourAtTwice", "pictures/IDB_BITMAP_4@2x.png", qRgb(255, 255, 210)},
        BackgroundCase{"SixteenColours", "pictures/IDB_BITMAP_2.png", qRgb(255, 255, 228)}),
    case_names::ByName());

struct LargerRenderCase {
  const char* name;
  const char* file;
  const char* larger;
  double tolerance;  // mean luminance difference per pixel, out of 255
};

class LargerRender : public testing::TestWithParam<LargerRenderCase> {};

// High-density screens draw the larger render at the picture's logical size:
// brought down to that size it must be the same picture, not another drawing.
// The pale watermark differs in its edges only; the logo's small text is
// hinted anew at the larger size.
TEST_P(LargerRender, IsThePictureAtTwiceThePixels) {
  // Both images are brought to one format, so that palette or alpha storage plays no part in the
  // comparison.
  const QImage picture = LoadResource(GetParam().file).convertToFormat(QImage::Format_RGB32);
  const QImage larger = LoadResource(GetParam().larger).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(picture.isNull());
  // Also catches a larger render that failed to load, since its empty size cannot be twice that of
  // a loaded picture.
  ASSERT_EQ(larger.size(), picture.size() * 2);
  // The size is exactly double, so ignoring the aspect ratio distorts nothing. Smooth scaling
  // blends neighbouring pixels, where plain sampling would drop some of them.
  const QImage reduced =
      larger.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  double difference = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // Absolute values keep lighter and darker deviations from cancelling each other out.
      difference += std::abs(Luminance(reduced.pixel(x, y)) - Luminance(picture.pixel(x, y)));
    }
  }
  EXPECT_LT(difference / (picture.width() * picture.height()), GetParam().tolerance);
}

// The tolerance is a mean, so it scales with the area: for the 88 by 24 logo, 8 allows a summed
// difference just under 2112 * 8 = 16896.
INSTANTIATE_TEST_SUITE_P(Artwork, LargerRender,
                         testing::Values(LargerRenderCase{"GraphBackground",
                                                          "pictures/IDB_BITMAP_4.png",
                                                          "pictures/IDB_BITMAP_4@2x.png", 0.5},
                                         LargerRenderCase{"MakerLogo", "pictures/IDB_ORBEL_BMP.png",
                                                          "pictures/IDB_ORBEL_BMP@2x.png", 8}),
                         case_names::ByName());

}  // namespace
