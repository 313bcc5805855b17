/*
 * Renders a text into a bitmap of its measured extent and tells which of the pixels are not white.
 */
#include "window_ink.h"

#include "owner_recorder.h"
#include "platform/api/dc.h"
#include "platform/qt/bitmap_data.h"

win::TFont DistributionFont() { return win::TFont(Cp932("ＭＳ ゴシック"), 14); }

QImage TextInk(std::string_view text) {
  win::TMemoryDC measure;
  measure.SelectObject(DistributionFont());
  const win::TSize extent = measure.GetTextExtent(text);
  win::TBitmap bitmap(extent.cx, extent.cy);
  win::TMemoryDC dc;
  dc.SelectObject(bitmap);
  dc.FillRect(win::TRect(0, 0, extent.cx, extent.cy), win::TColor::White);
  dc.SelectObject(DistributionFont());
  dc.TextOut(0, 0, text);
  // A deep copy, because the bitmap ends with this function.
  return bitmap.Data().image.copy();
}

bool IsInk(const QImage& ink, int x, int y) {
  // Points outside the image count as no ink.
  return x >= 0 && y >= 0 && x < ink.width() && y < ink.height() && ink.pixel(x, y) != 0xFFFFFFFFu;
}
