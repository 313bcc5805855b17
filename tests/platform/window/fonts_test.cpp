/*
 * Checks how a Windows font request becomes a Qt font, and where text drawn with it lands. The
 * Faces tests run once per row of kFaceCases and look at family, rendering flags and size. The
 * TextPlacement tests draw into a small white bitmap and then scan its pixels, so position is
 * judged by the painted result and not by what the device context reports.
 */
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "case_names.h"
#include "platform/api/dc.h"
#include "platform/qt/bitmap_data.h"
#include "platform/qt/window/font_mapping.h"
#include "test_windows.h"

namespace {

using case_names::PrintTo;

// QRgb holds alpha in its top byte, so the constants need FF there to equal an opaque pixel.
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;

struct TFaceCase {
  const char* name;
  const char* faceName;
  const char* family;
};

// The names are UTF-8 here and pass through Cp932 before they reach the font code.
const TFaceCase kFaceCases[] = {
    {"ProportionalGothic", "ＭＳ Ｐゴシック", "IPAPGothic"},
    {"FixedGothic", "ＭＳ ゴシック", "IPAGothic"},
    {"ProportionalMincho", "ＭＳ Ｐ明朝", "IPAPMincho"},
    {"Arial", "Arial", "Liberation Sans"},
};

class Faces : public testing::TestWithParam<TFaceCase> {};

// Where a text lands: drawn on a white bitmap.
class TextPlacement : public testing::Test {
 protected:
  // The bitmap must be selected before the fill. The white ground is what lets InkBounds take any
  // other colour as ink.
  TextPlacement() : bitmap(120, 60) {
    dc.SelectObject(bitmap);
    dc.FillRect(win::TRect(0, 0, 120, 60), win::TColor::White);
  }

  // Gives the smallest rectangle around the pixels that pick accepts, with right and bottom
  // exclusive: a single hit at (13,17) yields (13,17,14,18). The start values lie outside the 120
  // by 60 bitmap, so the first hit replaces all four; with no hit they come back unchanged as
  // (1000,1000,-1,-1). pick is a plain function pointer, so a lambda passed here can't capture.
  win::TRect BoundsWhere(bool (*pick)(QRgb)) const {
    const QImage& image = bitmap.Data().image;
    win::TRect bounds(1000, 1000, -1, -1);
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (!pick(image.pixel(x, y))) continue;
        bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                  std::max(bounds.bottom, y + 1)};
      }
    }
    return bounds;
  }
  win::TRect InkBounds() const {
    return BoundsWhere([](QRgb pixel) { return pixel != kWhite; });
  }

  // Declared before dc so that dc, which has this bitmap selected, is destroyed first.
  win::TBitmap bitmap;
  win::TMemoryDC dc;
};

}  // namespace

TEST_P(Faces, MapToTheInstalledFont) {
  const QString family = QString::fromUtf8(GetParam().family);
  EXPECT_EQ(win::HostFamily(Cp932(GetParam().faceName)), family);
  const QFont font = win::HostFont(win::TFont(Cp932(GetParam().faceName), -15), 1.0);
  EXPECT_EQ(QFontInfo(font).family(), family) << "the font is installed";
  // The style strategy is a set of bits, so the one of interest is masked out before comparing.
  EXPECT_EQ(font.styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
  EXPECT_EQ(font.hintingPreference(), QFont::PreferFullHinting);
}

TEST_P(Faces, NegativeHeightIsTheCharacterHeight) {
  for (int height : {10, 14, 17}) {
    const QFont font = win::HostFont(win::TFont(Cp932(GetParam().faceName), -height), 1.0);
    EXPECT_EQ(font.pixelSize(), height);
    // QFontInfo describes the font Qt really uses, so this also catches a size that was requested
    // but not matched.
    EXPECT_EQ(QFontInfo(font).pixelSize(), height);
  }
}

TEST_P(Faces, PositiveHeightIsTheCellHeight) {
  win::TBitmap bitmap(10, 10);
  win::TMemoryDC dc;
  dc.SelectObject(bitmap);
  for (int height : {10, 12, 15, 20}) {
    // Without the minus sign the height covers ascent plus descent, so the same number gives a
    // smaller font than in the test above.
    dc.SelectObject(win::TFont(Cp932(GetParam().faceName), height));
    const int cell = dc.GetTextExtent("Ag").cy;
    // Hinting rounds ascent and descent one by one, so the sum may be one off.
    EXPECT_NEAR(cell, height, 1) << "height " << height;
    const QFont font = win::HostFont(win::TFont(Cp932(GetParam().faceName), height), 1.0);
    EXPECT_LT(font.pixelSize(), height) << "the em square is smaller than the cell";
  }
}

INSTANTIATE_TEST_SUITE_P(MsFaces, Faces, testing::ValuesIn(kFaceCases), case_names::ByName());

TEST(FontHeight, AnUnknownFaceIsTakenAsItIsAndZeroIsADefaultSize) {
  EXPECT_EQ(win::HostFamily("Liberation Mono"), QStringLiteral("Liberation Mono"));
  EXPECT_GT(win::PixelSizeForHeight(QStringLiteral("IPAGothic"), 0), 10);
}

TEST_F(TextPlacement, OpaqueTextFillsExactlyItsCellFromTheOrigin) {
  dc.SelectObject(win::TFont(Cp932("ＭＳ Ｐゴシック"), -17));
  dc.SetBkColor(win::TColor(255, 0, 0));
  dc.TextOut(13, 17, Cp932("平均：4.4 点"));
  const win::TSize extent = dc.GetTextExtent(Cp932("平均：4.4 点"));
  // A new device context paints text backgrounds opaquely, so the non-white area is the whole
  // cell, red ground included, and must be as large as the measured extent.
  EXPECT_EQ(InkBounds(), win::TRect(win::TPoint{13, 17}, extent));
  EXPECT_EQ(BoundsWhere([](QRgb pixel) { return pixel == kRed; }).TopLeft(), (win::TPoint{13, 17}));
}

TEST_F(TextPlacement, TransparentTextSitsOnTheBaselineBelowTheCellTop) {
  const win::TFont font(Cp932("Arial"), -20);
  dc.SelectObject(font);
  dc.SetBkMode(win::TRANSPARENT);
  dc.TextOut(10, 15, "H");
  const QFontMetrics metrics(win::HostFont(font, 1.0));
  const win::TRect ink = InkBounds();
  EXPECT_EQ(ink.bottom, 15 + metrics.ascent()) << "the baseline is ascent below the cell top";
  // The top of boundingRect is relative to the baseline and negative for a rising glyph. With an
  // ascent of 18 and a top of -14, the ink would run from row 19 to row 33, exclusive.
  EXPECT_EQ(ink.top, 15 + metrics.ascent() + metrics.boundingRect('H').top())
      << "the glyph rises from the baseline";
  EXPECT_GE(ink.left, 10);
  EXPECT_LT(ink.left, 13);
  EXPECT_EQ(BoundsWhere([](QRgb pixel) { return pixel == kRed; }), win::TRect(1000, 1000, -1, -1));
}

TEST_F(TextPlacement, MovingTheOriginMovesTheInkByTheSameAmount) {
  dc.SelectObject(win::TFont(Cp932("ＭＳ Ｐ明朝"), -14));
  dc.SetBkMode(win::TRANSPARENT);
  dc.TextOut(0, 0, Cp932("こんにちは"));
  const win::TRect atOrigin = InkBounds();
  // Wipes the first text; otherwise the second scan would return the union of both.
  dc.FillRect(win::TRect(0, 0, 120, 60), win::TColor::White);
  dc.TextOut(21, 33, Cp932("こんにちは"));
  const win::TRect moved = InkBounds();
  EXPECT_EQ(moved, win::TRect(atOrigin.left + 21, atOrigin.top + 33, atOrigin.right + 21,
                              atOrigin.bottom + 33));
}

TEST_F(TextPlacement, AnisotropicMappingScalesTheFontHeight) {
  const win::TFont font(Cp932("ＭＳ ゴシック"), 12);
  dc.SelectObject(font);
  const win::TSize plain = dc.GetTextExtent("00");
  dc.SetMapMode(win::MM_ANISOTROPIC);
  // Extents count only in a scalable mode, so SetMapMode comes first. 30 over 10 enlarges by 3:
  // the font is drawn three times as high, and the measured extent is divided back to logical
  // units.
  dc.SetWindowExt({10, 10});
  dc.SetViewportExt({30, 30});
  const win::TSize scaled = dc.GetTextExtent("00");
  EXPECT_NEAR(scaled.cy, plain.cy, 1) << "extents stay in logical units";
  EXPECT_NEAR(win::HostFont(font, 3.0).pixelSize(), 3 * win::HostFont(font, 1.0).pixelSize(), 1);
}
