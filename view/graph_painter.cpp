/*
 * Draws a graph of raw totals, with its histogram, average line and level boundaries, in a
 * standard form over a background or in a print form with a stamp line and a level list. Places
 * along the axis come mostly from the shared geometry object, while marks at the right end are
 * taken straight from the window width. Rows near the axis are counted upward from the client
 * bottom through Row. Paint works in layers, so later steps cover earlier ones. Boundaries must
 * fill boundaryX before LevelNumbers reads it, and RedrawAfterDrop keeps that order in its partial
 * repaint.
 */
#include "graph_painter.h"

#include <algorithm>
#include <string>

#include "core/level_scale.h"
#include "core/numbers.h"
#include "core_texts.h"
#include "graph_texts.h"
#include "level_list_lines.h"
#include "view_texts.h"

namespace {

using win::TColor;

// Background pictures and colours by the device's colour count.
inline constexpr int kFewColours = 20;
inline constexpr std::string_view kFewColourPicture = "IDB_BITMAP_2";
inline constexpr std::string_view kTrueColourPicture = "IDB_BITMAP_4";
inline constexpr TColor kFewColourBackground{255, 255, 228};
inline constexpr TColor kTrueColourBackground{255, 255, 210};
inline constexpr int kPictureBand = 420;

inline constexpr TColor kTitleColour{0, 128, 128};
inline constexpr TColor kStampColour{192, 0, 192};
inline constexpr TColor kPrintInk{32, 32, 32};
inline constexpr TColor kLeaderColour{128, 128, 128};
inline constexpr TColor kAverageTextColour{128, 0, 0};
inline constexpr TColor kAverageLineColour{128, 0, 128};
inline constexpr TColor kBoundaryColour{255, 0, 0};
inline constexpr TColor kPrintLevelNumberColour{64, 64, 64};
inline constexpr TColor kLevelNumberColour{128, 128, 128};
inline constexpr TColor kLevelSumsColour{0, 0, 255};
inline constexpr TColor kRawTotalsColour{0, 128, 0};
inline constexpr TColor kMissingColour{128, 0, 0};

inline constexpr int kGraphFontHeight = 15;
inline constexpr int kPrintTitleFontHeight = 10;
inline constexpr int kStampFontHeight = 12;
inline constexpr int kLevelListFontHeight = 12;

// Tick marks: every `every` points from `first` while below F, drawn from
// B − top down to (not including) B − bottom.
struct TTickRow {
  TColor colour;
  int first;
  int every;
  int top;
  int bottom;
};
// Order matters, because longer marks cover shorter ones: at 100 all five rows draw and the last
// colour stays. Only the last row starts at 0, and Ticks also borrows its pen and reach for the
// end mark, so it must remain last.
inline constexpr TTickRow kTickRows[] = {
    {{0, 255, 255}, 1, 1, 63, 60}, {{0, 255, 0}, 5, 5, 66, 60},   {{0, 128, 0}, 10, 10, 69, 56},
    {{0, 0, 255}, 50, 50, 72, 37}, {{0, 0, 128}, 0, 100, 75, 37},
};
inline constexpr int kAxisRow = 60;
inline constexpr int kLabelRow = 35;
inline constexpr int kLabelEvery = 50;
inline constexpr int kTallestBar = 350;
inline constexpr int kMostPixelsPerStudent = 40;
inline constexpr int kLeaderEndY = 200;
inline constexpr int kAverageLineTop = 30;
inline constexpr int kBoundaryFrom = 43;
inline constexpr int kBoundaryTo = 58;
inline constexpr int kLevelNumberRow = 55;
inline constexpr int kNarrowestNumberedLevel = 21;

// LineTo leaves out the end point, so the pixel at (x2, y2) stays unpainted. The coordinates
// passed in allow for that.
void Line(win::TDC& dc, int x1, int y1, int x2, int y2) {
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y2);
}

// The float parameter rounds an expression to float before it is truncated. The centring sums
// multiply by a double 0.5 instead and go to TruncToInt directly.
int Trunc(float value) { return TruncToInt(value); }

}  // namespace

// Every loop over levels uses this count, not the stored one. It also indexes boundaryX, so it
// must stay below kBoundaryXSlots.
int TGraphPainter::Levels() const { return EffectiveLevels(in_.data.levelCount); }

std::string TGraphPainter::Paint(win::TDC& dc, std::span<int, kBoundaryXSlots> boundaryX) const {
  if (!PrintImage()) Background(dc);
  TitleLine(dc);
  if (PrintImage()) StampLine(dc);
  // Selected only after the title and stamp lines, since each of them ends with RestoreFont and
  // would drop it. The ticks' labels, the average and the level numbers all rely on this font.
  win::TFont graphFont(view_texts::kFaceGothicP, kGraphFontHeight);
  dc.SelectObject(graphFont);
  dc.SetTextColor(TColor::Black);
  Ticks(dc);
  Axis(dc);
  AxisLabels(dc);
  Histogram(dc);
  Average(dc);
  Boundaries(dc, boundaryX);
  LevelNumbers(dc, boundaryX);
  dc.SetTextColor(TColor::Black);
  dc.RestoreFont();
  std::string caption = Caption();
  if (PrintImage()) LevelList(dc);
  dc.RestorePen();
  return caption;
}

void TGraphPainter::Background(win::TDC& dc) const {
  // A true-colour screen answers −1, which as unsigned counts as many colours.
  const bool fewColours = static_cast<unsigned>(dc.GetDeviceCaps(win::NUMCOLORS)) <= kFewColours;
  const float width = in_.windowWidth;
  // The fill has a fixed height, whatever the client bottom is, and remains as the plain
  // background when the picture cannot be loaded.
  dc.FillRect(win::TRect(0, 0, Trunc(width), kBackgroundHeight),
              fewColours ? kFewColourBackground : kTrueColourBackground);
  const win::TBitmap picture(fewColours ? kFewColourPicture : kTrueColourPicture);
  if (!picture.IsValid()) return;
  win::TMemoryDC memory(dc);
  memory.SelectObject(picture);
  // A window 640 wide and a picture 500 wide give 70. A picture wider than the window gets a
  // negative left, so both sides are cropped equally.
  const int left = TruncToInt((width - static_cast<float>(picture.Width())) * 0.5);
  const int top = (kPictureBand - picture.Height()) / 2;
  dc.BitBlt(left, top, picture.Width(), picture.Height(), memory, 0, 0);
}

void TGraphPainter::TitleLine(win::TDC& dc) const {
  const std::string text = std::string(core_texts::kProgramTitle) +
                           std::string(graph_texts::kTitleSeparator) + std::string(in_.noticeLine);
  const win::TFont font(PrintImage() ? view_texts::kFaceMinchoP : view_texts::kFaceGothicP,
                        PrintImage() ? kPrintTitleFontHeight : kGraphFontHeight);
  dc.SelectObject(font);
  dc.SetTextColor(kTitleColour);
  // Measured after the font is selected, because the extent depends on it.
  const win::TSize extent = dc.GetTextExtent(text);
  const float width = in_.windowWidth;
  // The print form ends the text 10 pixels from the right edge, the standard one centres it: with
  // width 640 and a text of 200 pixels, x is 430 or 220.
  const int x = PrintImage() ? Trunc(width - 10.0f - static_cast<float>(extent.cx))
                             : TruncToInt((width - static_cast<float>(extent.cx)) * 0.5);
  dc.TextOut(x, in_.clientBottom - 1 - extent.cy, text);
  dc.RestoreFont();
}

void TGraphPainter::StampLine(win::TDC& dc) const {
  const win::TFont font(view_texts::kFaceGothicP, kStampFontHeight);
  dc.SelectObject(font);
  dc.SetTextColor(kStampColour);
  dc.TextOut(5, 5, in_.stampText);
  dc.RestoreFont();
}

void TGraphPainter::Ticks(win::TDC& dc) const {
  const float fullMark = geometry_.FullMark();
  for (const TTickRow& row : kTickRows) {
    dc.SelectObject(win::TPen(row.colour));
    // The comparison is strict, so a mark at F itself is left to the end mark below.
    for (int v = row.first; static_cast<float>(v) < fullMark; v += row.every) {
      const int x = geometry_.X(static_cast<float>(v));
      Line(dc, x, Row(row.top), x, Row(row.bottom));
    }
  }
  // The end mark, still in the last row's pen and reach.
  const TTickRow& last = kTickRows[std::size(kTickRows) - 1];
  // X(F) works out as W − 10. Taking it from the width avoids losing a pixel to float truncation;
  // at W = 640 it is 630.
  const int end = Trunc(in_.windowWidth - 10.0f);
  Line(dc, end, Row(last.top), end, Row(last.bottom));
}

void TGraphPainter::Axis(win::TDC& dc) const {
  dc.SelectObject(win::TPen(PrintImage() ? kPrintInk : TColor::Black));
  // One pixel beyond the end mark, because the end point is not drawn: the axis then covers W − 10
  // as well.
  Line(dc, kGraphLeft, Row(kAxisRow), Trunc(in_.windowWidth - 9.0f), Row(kAxisRow));
}

void TGraphPainter::AxisLabels(win::TDC& dc) const {
  const float step = geometry_.Step();
  const float fullMark = geometry_.FullMark();
  for (int v = 0; static_cast<float>(v) < fullMark; v += kLabelEvery) {
    const std::string text = std::to_string(v);
    const int half = dc.GetTextExtent(text).cx / 2;
    const float scaled = static_cast<float>(v) * step;
    // Centres the label one pixel left of its tick. With W = 640 and F = 100, the tick for 50 is
    // at 320, and a label 16 pixels wide starts at 310 + 9 − 8 = 311.
    const float centred = scaled + 9.0f - static_cast<float>(half);
    dc.TextOut(Trunc(centred), Row(kLabelRow), text);
  }
  const std::string full = std::to_string(Trunc(fullMark));
  const int width = dc.GetTextExtent(full).cx;
  // The full mark is right-aligned to W − 5 instead of centred, which keeps it inside the window.
  // The loop stops before F, so it is not written twice.
  dc.TextOut(Trunc(in_.windowWidth - 5.0f - static_cast<float>(width)), Row(kLabelRow), full);
}

void TGraphPainter::Histogram(win::TDC& dc) const {
  const TNoksData& data = in_.data;
  // Whole pixels per student, so bar heights stay proportional. A peak of 20 gives 350 / 20 = 17
  // and a tallest bar of 340; a peak of 5 would give 70 and is held at 40. The inner max prevents
  // division by zero when the peak is 0.
  const int unit = std::min(kMostPixelsPerStudent, kTallestBar / std::max(1, data.histogramPeak));
  dc.SelectObject(win::TPen(PrintImage() ? kPrintInk : TColor::Black));
  const float fullMark = geometry_.FullMark();
  // Unlike the ticks, this includes F, since a student can reach the full mark. The second
  // condition keeps t inside the histogram's slots.
  for (int t = 0; static_cast<float>(t) <= fullMark && t < kHistogramSlots; ++t) {
    if (data.histogram[t] == 0) continue;
    const int x = geometry_.X(static_cast<float>(t));
    Line(dc, x, Row(kAxisRow) - data.histogram[t] * unit, x, Row(kAxisRow));
  }
}

void TGraphPainter::Average(win::TDC& dc) const {
  const float average = in_.data.averageTotal;
  const int x = geometry_.X(average);
  dc.SelectObject(win::TPen(kLeaderColour));
  // The string from FormatOneDecimal lives until the end of this statement, so its pointer is
  // valid during the call. Do not store that pointer in a variable first.
  const std::string text =
      FormatFigures(graph_texts::kAverageFormat, FormatOneDecimal(average).c_str());
  dc.SetTextColor(kAverageTextColour);
  // In the print form the stamp line occupies (5, 5), so the text and the start of its leader move
  // down.
  if (PrintImage()) {
    dc.TextOut(15, 25, text);
    dc.MoveTo(45, 42);
  } else {
    dc.TextOut(5, 5, text);
    dc.MoveTo(40, 22);
  }
  // Ends on the vertical average line drawn next, at a height counted from the top of the window
  // and not through Row.
  dc.LineTo(x, kLeaderEndY);
  dc.SelectObject(win::TPen(kAverageLineColour));
  Line(dc, x, kAverageLineTop, x, Row(kAxisRow));
}

void TGraphPainter::Boundaries(win::TDC& dc, std::span<int, kBoundaryXSlots> boundaryX) const {
  const int levels = Levels();
  dc.SelectObject(win::TPen(kBoundaryColour));
  // The two outer entries get no line here; they serve as the outer edges from which LevelNumbers
  // measures the first and last level. The right one is W − 20, short of the axis end.
  boundaryX[0] = kGraphLeft;
  boundaryX[levels] = Trunc(in_.windowWidth - 20.0f);
  for (int i = 1; i < levels; ++i) {
    const int bound = in_.data.upperBound[i];
    boundaryX[i] = bound < 0 ? kBelowZeroBoundaryX : geometry_.X(static_cast<float>(bound));
    // Drawn upward, so the row at kBoundaryTo is the one left out.
    Line(dc, boundaryX[i], Row(kBoundaryFrom), boundaryX[i], Row(kBoundaryTo));
  }
}

void TGraphPainter::LevelNumbers(win::TDC& dc,
                                 std::span<const int, kBoundaryXSlots> boundaryX) const {
  dc.SetTextColor(PrintImage() ? kPrintLevelNumberColour : kLevelNumberColour);
  for (int i = 1; i <= Levels(); ++i) {
    const int width = boundaryX[i] - boundaryX[i - 1];
    // Also skips levels of zero or negative width, such as when the first boundary sits at 5, left
    // of the axis start at 10.
    if (width < kNarrowestNumberedLevel) continue;
    // Edges at 100 and 140 put the number at 100 + 20 − 3 = 117. The shift of 3 is the same for
    // one and two digits.
    dc.TextOut(boundaryX[i - 1] + width / 2 - 3, Row(kLevelNumberRow), std::to_string(i));
  }
}

std::string TGraphPainter::Caption() const {
  std::string caption(core_texts::kProgramTitle);
  if (in_.levelFileName) {
    caption += graph_texts::kCaptionSeparator;
    caption += *in_.levelFileName;
  }
  return caption;
}

void TGraphPainter::LevelList(win::TDC& dc) const {
  const int levels = Levels();
  const win::TFont font(view_texts::kFaceGothic, kLevelListFontHeight);
  dc.SelectObject(font);
  dc.SetTextColor(TColor::Black);
  // The highest level comes first, 15 pixels per line. With ten levels the list runs from y = 60
  // to 195, and the statistics follow at 220, 235 and 250.
  for (int i = levels; i >= 1; --i)
    dc.TextOut(30, (levels - i) * 15 + 60, LevelListLine(in_.data, i));
  const TStatisticsLines lines = LevelListStatistics(in_.data);
  dc.SetTextColor(kLevelSumsColour);
  dc.TextOut(40, levels * 15 + 70, lines.levelSums);
  dc.SetTextColor(kRawTotalsColour);
  dc.TextOut(40, levels * 15 + 85, lines.rawTotals);
  dc.SetTextColor(kMissingColour);
  dc.TextOut(40, levels * 15 + 100, lines.missing);
  dc.SetTextColor(TColor::Black);
  dc.RestoreFont();
}

void TGraphPainter::RedrawAfterDrop(win::TDC& dc, int clientRight,
                                    std::span<int, kBoundaryXSlots> boundaryX) const {
  // The positions are stored before the view is checked, so boundaryX is current even in the print
  // form, where nothing is redrawn. The formulas must match those in Boundaries.
  const int levels = Levels();
  boundaryX[0] = kGraphLeft;
  boundaryX[levels] = Trunc(in_.windowWidth - 20.0f);
  for (int i = 1; i < levels; ++i) {
    const int bound = in_.data.upperBound[i];
    boundaryX[i] = bound < 0 ? kBelowZeroBoundaryX : geometry_.X(static_cast<float>(bound));
  }
  if (PrintImage()) return;
  const bool fewColours = static_cast<unsigned>(dc.GetDeviceCaps(win::NUMCOLORS)) <= kFewColours;
  // The rectangle's bottom row is excluded, so this clears from 57 down to 35 rows above the
  // bottom. That takes in the old boundary lines and the numbers but leaves the axis at 60.
  dc.FillRect(win::TRect(0, Row(57), clientRight, Row(34)),
              fewColours ? kFewColourBackground : kTrueColourBackground);
  const float fullMark = in_.graphFullMark;
  dc.SelectObject(win::TPen(TColor::Black));
  for (int v = 50; static_cast<float>(v) < fullMark; v += 50) {
    const int x = geometry_.X(static_cast<float>(v));
    Line(dc, x, Row(72), x, Row(37));
  }
  dc.SelectObject(win::TPen(TColor(0, 0, 255)));
  // Runs after the marks every 50 points, so it recolours those at multiples of 100 and adds the
  // one at 0.
  for (int v = 0; static_cast<float>(v) < fullMark; v += 100) {
    const int x = geometry_.X(static_cast<float>(v));
    Line(dc, x, Row(75), x, Row(37));
  }
  const int end = Trunc(in_.windowWidth - 10.0f);
  Line(dc, end, Row(75), end, Row(37));
  dc.SelectObject(win::TPen(kBoundaryColour));
  for (int i = 1; i < levels; ++i)
    Line(dc, boundaryX[i], Row(kBoundaryFrom), boundaryX[i], Row(kBoundaryTo));
  const win::TFont font(view_texts::kFaceGothicP, kGraphFontHeight);
  dc.SelectObject(font);
  // The numbers are written over the band just repainted, and an opaque background would blot out
  // what lies under them.
  dc.SetBkMode(win::TRANSPARENT);
  LevelNumbers(dc, boundaryX);
  dc.SetTextColor(TColor::Black);
}
