// Pixels of the painted graph at the coordinates its rules give. Unless a
// test says otherwise: W = 640, F = 100, so s = (640 − 20) / 100 = 6.2 and
// x(v) = trunc(v × 6.2 + 10); B = 434.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <optional>
#include <utility>

#include "case_names.h"
#include "core_texts.h"
#include "graph_surface.h"
#include "platform/qt/bitmap_data.h"
#include "platform/qt/dc_device.h"
#include "sheet_text.h"

using case_names::PrintTo;

namespace {

const QRgb kCyan = Rgb(0, 255, 255);
const QRgb kGreen = Rgb(0, 255, 0);
const QRgb kDarkGreen = Rgb(0, 128, 0);
const QRgb kBlue = Rgb(0, 0, 255);
const QRgb kNavy = Rgb(0, 0, 128);
const QRgb kBlack = Rgb(0, 0, 0);
const QRgb kRed = Rgb(255, 0, 0);
const QRgb kPrintInk = Rgb(32, 32, 32);
const QRgb kLevelNumberGrey = Rgb(128, 128, 128);
const QRgb kTrueColourPage = Rgb(255, 255, 210);
const QRgb kFewColourPage = Rgb(255, 255, 228);
const QRgb kTitleTeal = Rgb(0, 128, 128);

// Upper bounds 9, 19, …, 89 (and 100 for level 10); the average 85 puts its
// line at x(85) = 527 + 10 = 537, away from every column the tests read.
void TenEvenLevels(TNoksData& data) {
  for (int k = 0; k <= 10; ++k) data.upperBound[k] = k * 10 - 1;
  data.upperBound[10] = 100;
  data.averageTotal = 85.0f;
}

// Width and height of a text in a font, as the painter measures it.
win::TSize Extent(std::string_view utf8Face, int height, std::string_view text) {
  win::TMemoryDC measure;
  measure.SelectObject(win::TFont(Sjis(utf8Face), height));
  return measure.GetTextExtent(text);
}

// Pixels of `colour` in the columns from `left` on, rows top..bottom − 1.
int CountRight(const TGraphSurface& s, QRgb colour, int left, int top, int bottom) {
  return s.CountIn(colour, win::TRect(left, top, s.Image().width(), bottom));
}

// A device that reports the given number of colours, as a 16-colour
// display reports 16.
class TColourCountDevice : public win::TImageDevice {
 public:
  TColourCountDevice(std::function<QImage*()> image, int colours)
      : win::TImageDevice(std::move(image)), colours_(colours) {}
  int NumColors() const override { return colours_; }

 private:
  int colours_;
};

class TColourCountDC : public win::TDC {
 public:
  TColourCountDC(QImage* image, int colours)
      : win::TDC(std::make_unique<TColourCountDevice>([image] { return image; }, colours)) {}
};

QImage PictureImage(std::string_view name) { return win::TBitmap(name).Data().image; }

}  // namespace

TEST(GraphPainter, OnePointTicksStandEverySixPointTwoPixels) {
  TGraphSurface s;
  TenEvenLevels(s.data);
  s.Paint(640, 100);
  // Ticks of 1, 2, 3 at 16.2, 22.4, 28.6 → 16, 22, 28; drawn from B − 63 = 371
  // down to B − 60 = 374, which is not painted (the axis is, afterwards).
  for (int x : {16, 22, 28}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(s.At(x, 370), kTrueColourPage);
    EXPECT_EQ(s.At(x, 371), kCyan);
    EXPECT_EQ(s.At(x, 373), kCyan);
    EXPECT_EQ(s.At(x, 374), kBlack) << "the axis";
    EXPECT_EQ(s.At(x + 1, 372), kTrueColourPage);
  }
}

TEST(GraphPainter, FiftyTickEndMarkAndAxis) {
  TGraphSurface s;
  TenEvenLevels(s.data);
  s.Paint(640, 100);
  // 50 × 6.2 is 310.0 in float, so the 50 tick stands at 320: blue from
  // B − 72 = 362 to B − 37 = 397 (not painted).
  EXPECT_EQ(s.At(320, 362), kBlue);
  EXPECT_EQ(s.At(320, 396), kBlue);
  EXPECT_NE(s.At(320, 361), kBlue);
  EXPECT_NE(s.At(320, 397), kBlue);
  EXPECT_NE(s.At(319, 370), kBlue);
  // End mark at trunc(640 − 10) = 630, navy from B − 75 = 359 to B − 37.
  EXPECT_EQ(s.At(630, 359), kNavy);
  EXPECT_EQ(s.At(630, 396), kNavy);
  EXPECT_NE(s.At(630, 358), kNavy);
  EXPECT_NE(s.At(630, 397), kNavy);
  // The 0 tick at x(0) = 10 in navy too.
  EXPECT_EQ(s.At(10, 359), kNavy);
  // Axis from 10 to trunc(640 − 9) = 631, the end not painted, on row B − 60.
  EXPECT_EQ(s.At(10, 374), kBlack);
  EXPECT_EQ(s.At(630, 374), kBlack);
  EXPECT_NE(s.At(631, 374), kBlack);
  EXPECT_NE(s.At(9, 374), kBlack);
}

TEST(GraphPainter, FullMarkLabelEndsFivePixelsInsideTheGraphWidth) {
  TGraphSurface s;  // 700 wide: the label ends beyond a 632-pixel client
  TenEvenLevels(s.data);
  s.Paint(640, 100);
  // "100" at trunc(640 − 5 − w), y = B − 35 = 399: its cell ends at 635.
  const win::TSize label = Extent("ＭＳ Ｐゴシック", 15, "100");
  ASSERT_GT(label.cx, 10);
  const int top = 399, bottom = 399 + label.cy;
  EXPECT_GT(s.CountIn(kBlack, win::TRect(635 - label.cx / 3, top, 635, bottom)), 0)
      << "ink in the last digit";
  EXPECT_EQ(CountRight(s, kBlack, 635, top, bottom), 0);
  EXPECT_EQ(s.CountIn(kBlack, win::TRect(560, top, 635 - label.cx, bottom)), 0)
      << "no other label between the 50 label and the full mark";
}

TEST(GraphPainter, FiftyLabelIsCentredOnItsTick) {
  TGraphSurface s;
  TenEvenLevels(s.data);
  s.Paint(640, 100, TGraphView::PrintImage);
  // "50" at trunc(310 + 9 − h), h = w / 2: it starts at 319 − h.
  const win::TSize cell = Extent("ＭＳ Ｐゴシック", 15, "50");
  const int left = 319 - cell.cx / 2;
  EXPECT_GT(s.CountIn(kBlack, win::TRect(left, 399, left + cell.cx, 399 + cell.cy)), 0);
  EXPECT_EQ(s.CountIn(kBlack, win::TRect(left - 20, 399, left, 399 + cell.cy)), 0);
  EXPECT_EQ(s.CountIn(kBlack, win::TRect(left + cell.cx, 399, left + cell.cx + 20, 399 + cell.cy)),
            0);
}

TEST(GraphPainter, OnePixelPerPointAtFullMark620) {
  TGraphSurface s;
  TenEvenLevels(s.data);
  s.data.averageTotal = 0.0f;  // its line covers the 0 tick at x = 10
  s.Paint(640, 620);
  // s = 620 / 620 = 1: the tick of v at v + 10. On row B − 62 = 372 the row
  // drawn last wins: 100s navy, 50s blue, 10s dark green, 5s green, else cyan.
  for (int v = 1; v < 620; ++v) {
    const QRgb expected = v % 100 == 0  ? kNavy
                          : v % 50 == 0 ? kBlue
                          : v % 10 == 0 ? kDarkGreen
                          : v % 5 == 0  ? kGreen
                                        : kCyan;
    ASSERT_EQ(s.At(v + 10, 372), expected) << "v = " << v;
    if (v % 5 != 0) {
      ASSERT_NE(s.At(v + 10, 370), kCyan) << "above B − 63, v = " << v;
    }
  }
  EXPECT_EQ(s.At(630, 359), kNavy) << "end mark at trunc(640 − 10)";
}

struct TBarCase {
  const char* name;
  int peak;  // students at 61; one other bar of `other` students at 91
  int other;
  int pixelsPerStudent;
};

// u = min(40, trunc(350 / peak)): 350 / 5 = 70 → 40; 350 / 100 = 3.
const TBarCase kBarCases[] = {
    {"PeakFiveGivesFortyPixels", 5, 2, 40},
    {"PeakHundredGivesThreePixels", 100, 1, 3},
};

class GraphBars : public testing::TestWithParam<TBarCase> {};

TEST_P(GraphBars, HeightIsStudentsTimesTheUnit) {
  const TBarCase& c = GetParam();
  TGraphSurface s;
  TenEvenLevels(s.data);
  s.data.histogram[61] = c.peak;
  s.data.histogram[91] = c.other;
  s.data.histogramPeak = c.peak;
  s.data.averageTotal = 0.0f;  // its leader then runs left of the bars
  s.Paint(640, 100, TGraphView::PrintImage);
  // x(61) = 378.2 + 10 → 388, x(91) = 564.2 + 10 → 574; bars end above B − 60 = 374.
  struct {
    int x, students;
  } bars[] = {{388, c.peak}, {574, c.other}};
  for (const auto& bar : bars) {
    const int top = 374 - bar.students * c.pixelsPerStudent;
    SCOPED_TRACE(bar.x);
    EXPECT_EQ(s.At(bar.x, top), kPrintInk);
    EXPECT_EQ(s.At(bar.x, 373), kPrintInk);
    EXPECT_NE(s.At(bar.x, top - 1), kPrintInk);
    EXPECT_EQ(s.CountIn(kPrintInk, win::TRect(bar.x, 0, bar.x + 1, 374)),
              bar.students * c.pixelsPerStudent);
  }
}

INSTANTIATE_TEST_SUITE_P(Histogram, GraphBars, testing::ValuesIn(kBarCases), case_names::ByName());

TEST(GraphPainter, BoundaryBelowZeroStandsAtFiveAndItsNarrowLevelsGetNoNumber) {
  TGraphSurface s;
  TenEvenLevels(s.data);
  s.data.upperBound[1] = -1;
  s.data.upperBound[2] = 1;   // x(1) = 16
  s.data.upperBound[3] = 29;  // x(29) = 179.8 + 10 → 189
  s.Paint(640, 100);
  EXPECT_EQ(s.boundaryX[0], 10);
  EXPECT_EQ(s.boundaryX[1], 5);
  EXPECT_EQ(s.boundaryX[2], 16);
  EXPECT_EQ(s.boundaryX[3], 189);
  EXPECT_EQ(s.boundaryX[9], 561) << "x(89) = 551.8 + 10";
  EXPECT_EQ(s.boundaryX[10], 620) << "trunc(640 − 20)";
  // Red from B − 43 = 391 up to B − 58 = 376 (not painted).
  EXPECT_EQ(s.At(5, 391), kRed);
  EXPECT_EQ(s.At(5, 377), kRed);
  EXPECT_NE(s.At(5, 376), kRed);
  EXPECT_NE(s.At(5, 392), kRed);
  EXPECT_EQ(s.At(189, 384), kRed);
  // Level 1 is −5 and level 2 is 11 pixels wide: no number. Level 3 is
  // 189 − 16 = 173 wide: "3" at 16 + 86 − 3 = 99, y = B − 55 = 379.
  const win::TSize three = Extent("ＭＳ Ｐゴシック", 15, "3");
  EXPECT_EQ(s.CountIn(kLevelNumberGrey, win::TRect(0, 379, 99, 379 + three.cy)), 0);
  EXPECT_GT(s.CountIn(kLevelNumberGrey, win::TRect(99, 379, 99 + three.cx, 379 + three.cy)), 0);
}

TEST(GraphPainter, TrueColourBackgroundAndPicture) {
  TGraphSurface s;
  TenEvenLevels(s.data);
  s.Paint(640, 100);
  // Filled 0..639 × 0..479; IDB_BITMAP_4 (367 × 372) at
  // trunc((640 − 367) × 0.5) = 136, (420 − 372) / 2 = 24.
  EXPECT_EQ(s.At(0, 0), kTrueColourPage);
  EXPECT_EQ(s.At(639, 479), kTrueColourPage);
  EXPECT_EQ(s.At(640, 479), kWhite);
  EXPECT_EQ(s.At(639, 480), kWhite);
  EXPECT_EQ(s.At(135, 24), kTrueColourPage);
  const QImage picture = PictureImage("IDB_BITMAP_4");
  ASSERT_EQ(picture.size(), QSize(367, 372));
  EXPECT_EQ(s.At(136, 24), picture.pixel(0, 0));
  EXPECT_EQ(s.At(502, 24), picture.pixel(366, 0));
  EXPECT_EQ(s.At(136, 300), picture.pixel(0, 276));
}

TEST(GraphPainter, FewColourDeviceGetsTheSixteenColourPicture) {
  TGraphSurface s;
  TenEvenLevels(s.data);
  QImage surface(700, 500, QImage::Format_RGB32);
  surface.fill(Qt::white);
  TColourCountDC dc(&surface, 16);
  s.Paint(640, 100, TGraphView::Standard, &dc);
  // IDB_BITMAP_2 (372 × 370) at trunc((640 − 372) × 0.5) = 134, (420 − 370) / 2 = 25.
  EXPECT_EQ(surface.pixel(0, 0), kFewColourPage);
  EXPECT_EQ(surface.pixel(639, 479), kFewColourPage);
  EXPECT_EQ(surface.pixel(133, 25), kFewColourPage);
  const QImage picture = PictureImage("IDB_BITMAP_2");
  ASSERT_EQ(picture.size(), QSize(372, 370));
  EXPECT_EQ(surface.pixel(134, 25), picture.pixel(0, 0));
  EXPECT_EQ(surface.pixel(505, 25), picture.pixel(371, 0));
}

// More than 20 colours is a true-colour device.
TEST(GraphPainter, TwentyColoursIsTheLastFewColourDevice) {
  for (const auto& [colours, page] : {std::pair{20, kFewColourPage}, {21, kTrueColourPage}}) {
    SCOPED_TRACE(colours);
    TGraphSurface s;
    TenEvenLevels(s.data);
    QImage surface(700, 500, QImage::Format_RGB32);
    surface.fill(Qt::white);
    TColourCountDC dc(&surface, colours);
    s.Paint(640, 100, TGraphView::Standard, &dc);
    EXPECT_EQ(surface.pixel(0, 0), page);
  }
}

TEST(GraphPainter, PrintImageFillsNothing) {
  TGraphSurface s;
  TenEvenLevels(s.data);
  s.Paint(640, 100, TGraphView::PrintImage);
  EXPECT_EQ(s.At(0, 0), kWhite);
  EXPECT_EQ(s.At(639, 479), kWhite);
  EXPECT_EQ(s.At(620, 100), kWhite);
  // The axis in print ink.
  EXPECT_EQ(s.At(100, 374), kPrintInk);
}

struct TTitleCase {
  const char* name;
  TGraphView view;
  const char* face;
  int height;
  bool centred;
};

const TTitleCase kTitleCases[] = {
    {"StandardCentredOnTheGraph", TGraphView::Standard, "ＭＳ Ｐゴシック", 15, true},
    {"PrintImageRightAligned", TGraphView::PrintImage, "ＭＳ Ｐ明朝", 10, false},
};

class GraphTitleLine : public testing::TestWithParam<TTitleCase> {};

TEST_P(GraphTitleLine, SitsOnTheClientBottom) {
  const TTitleCase& c = GetParam();
  TGraphSurface s;
  TenEvenLevels(s.data);
  s.Paint(640, 100, c.view);
  const std::string text = std::string(core_texts::kProgramTitle) + ", notice";
  const win::TSize cell = Extent(c.face, c.height, text);
  // y = B − 1 − cy; x = trunc((640 − cx) × 0.5) or trunc(640 − 10 − cx).
  const int x = c.centred ? (640 - cell.cx) / 2 : 630 - cell.cx;
  const int top = 433 - cell.cy;
  EXPECT_GT(s.CountIn(kTitleTeal, win::TRect(x, top, x + cell.cx, 433)), cell.cx / 4);
  EXPECT_EQ(s.CountIn(kTitleTeal, win::TRect(0, top, x, 433)), 0);
  EXPECT_EQ(CountRight(s, kTitleTeal, x + cell.cx, top, 433), 0);
  EXPECT_EQ(s.CountIn(kTitleTeal, win::TRect(0, 0, 700, top)), 0);
}

INSTANTIATE_TEST_SUITE_P(Title, GraphTitleLine, testing::ValuesIn(kTitleCases),
                         case_names::ByName());

TEST(GraphPainter, FiveLevelListStatisticsStartAt145) {
  TGraphSurface s(5);
  s.data.levelCount = 5;
  for (int k = 0; k <= 5; ++k) s.data.upperBound[k] = k * 20 - 1;
  s.data.upperBound[5] = 100;
  for (int k = 1; k <= 5; ++k) s.data.headcount[k] = 2;
  s.data.averageTotal = 85.0f;
  s.Paint(640, 100, TGraphView::PrintImage);
  // Levels 5..1 at y = (5 − i) × 15 + 60; then the sums at 5 × 15 + 70 = 145.
  const int lineHeight = Extent("ＭＳ ゴシック", 12, "1").cy;
  EXPECT_GT(s.CountIn(kBlack, win::TRect(30, 60, 640, 60 + lineHeight)), 0) << "level 5";
  EXPECT_GT(s.CountIn(kBlack, win::TRect(30, 120, 640, 120 + lineHeight)), 0) << "level 1";
  EXPECT_EQ(s.CountIn(kBlack, win::TRect(0, 135, 640, 145)), 0);
  EXPECT_EQ(s.CountIn(kBlue, win::TRect(0, 0, 640, 145)), 0);
  EXPECT_GT(s.CountIn(kBlue, win::TRect(40, 145, 640, 145 + lineHeight)), 0);
  EXPECT_GT(s.CountIn(kDarkGreen, win::TRect(40, 160, 640, 160 + lineHeight)), 0);
  EXPECT_GT(s.CountIn(Rgb(128, 0, 0), win::TRect(40, 175, 640, 175 + lineHeight)), 0);
}

TEST(GraphPainter, StampLineOnlyInThePrintImageView) {
  const QRgb stampMagenta = Rgb(192, 0, 192);
  for (TGraphView view : {TGraphView::Standard, TGraphView::PrintImage}) {
    TGraphSurface s;
    TenEvenLevels(s.data);
    s.stampText = Sjis("2021年12月1日9時5分7秒 ―― 先生");
    s.Paint(640, 100, view);
    const win::TSize cell = Extent("ＭＳ Ｐゴシック", 12, s.stampText);
    const int inCell = s.CountIn(stampMagenta, win::TRect(5, 5, 5 + cell.cx, 5 + cell.cy));
    if (view == TGraphView::PrintImage) {
      EXPECT_GT(inCell, cell.cx / 4);
    } else {
      EXPECT_EQ(inCell, 0);
    }
  }
}

TEST(GraphPainter, CaptionNamesTheLevelFile) {
  TGraphSurface s;
  TenEvenLevels(s.data);
  const std::string title(core_texts::kProgramTitle);
  EXPECT_EQ(s.Paint(640, 100), title);
  s.levelFileName = "term1";
  EXPECT_EQ(s.Paint(640, 100), title + " - term1");
}

struct TAverageCase {
  const char* name;
  TGraphView view;
  win::TPoint text;
  win::TPoint leaderStart;
  QRgb levelNumberColour;
};

const TAverageCase kAverageCases[] = {
    {"Standard", TGraphView::Standard, {5, 5}, {40, 22}, Rgb(128, 128, 128)},
    {"PrintImage", TGraphView::PrintImage, {15, 25}, {45, 42}, Rgb(64, 64, 64)},
};

class GraphAverage : public testing::TestWithParam<TAverageCase> {};

TEST_P(GraphAverage, LabelLeaderAndLine) {
  const TAverageCase& c = GetParam();
  TGraphSurface s;
  TenEvenLevels(s.data);
  s.data.averageTotal = 4.35f;  // "4.4" rounded half up; x(4.35) = 26.97 + 10 → 36
  s.Paint(640, 100, c.view);
  const win::TSize cell = Extent("ＭＳ Ｐゴシック", 15, Sjis("平均：4.4 点、"));
  const QRgb textRed = Rgb(128, 0, 0);
  EXPECT_GT(s.CountIn(textRed, win::TRect(c.text, cell)), cell.cx / 4);
  EXPECT_EQ(s.CountIn(textRed, win::TRect(0, 0, 700, 60)),
            s.CountIn(textRed, win::TRect(c.text, cell)))
      << "nothing else of its colour above the level list";
  EXPECT_EQ(s.At(c.leaderStart.x, c.leaderStart.y), Rgb(128, 128, 128)) << "leader start";
  // The average line from (36, 30) down to B − 60 = 374, not painted there.
  const QRgb purple = Rgb(128, 0, 128);
  EXPECT_EQ(s.At(36, 30), purple);
  EXPECT_EQ(s.At(36, 373), purple);
  EXPECT_NE(s.At(36, 374), purple);
  EXPECT_NE(s.At(36, 29), purple);
  // Level 5 spans x(39) = 251.8 + 10 → 261 to x(49) = 313.8 + 10 → 313:
  // d = 52, "5" at 261 + 26 − 3 = 284, y = B − 55 = 379.
  const win::TSize five = Extent("ＭＳ Ｐゴシック", 15, "5");
  EXPECT_GT(s.CountIn(c.levelNumberColour, win::TRect({284, 379}, five)), 0);
}

INSTANTIATE_TEST_SUITE_P(Views, GraphAverage, testing::ValuesIn(kAverageCases),
                         case_names::ByName());
