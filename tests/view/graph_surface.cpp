/*
 * Paints a graph into a white offscreen bitmap and reads its pixels back. The constructor prepares
 * the bitmap, Paint gathers the record and the fields set by the test into one painter input, and
 * CountIn looks at what was drawn.
 */
#include "graph_surface.h"

QRgb Rgb(int red, int green, int blue) { return qRgb(red, green, blue); }

TGraphSurface::TGraphSurface(int levels, int width, int height)
    : TRecordFixture(levels), bitmap(width, height) {
  // The bitmap must be selected first, or the white fill would not reach it.
  dc.SelectObject(bitmap);
  dc.FillRect(win::TRect(0, 0, width, height), win::TColor::White);
  data.dataPresent = 1;
  data.histogramPeak = 1;
}

std::string TGraphSurface::Paint(float windowWidth, float fullMark, TGraphView view,
                                 win::TDC* target) {
  // With another target, the own bitmap keeps its old pixels, so CountIn does not see that
  // drawing.
  win::TDC& into = target ? *target : dc;
  into.SetBkMode(win::TRANSPARENT);
  TGraphPaintInput input{data, windowWidth, fullMark, kClientBottom,
                         view, stampText,   "notice", std::nullopt};
  if (levelFileName) input.levelFileName = *levelFileName;
  return TGraphPainter(input).Paint(into, boundaryX);
}

int TGraphSurface::CountIn(QRgb colour, const win::TRect& rect) const {
  int count = 0;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) count += At(x, y) == colour;
  }
  return count;
}
