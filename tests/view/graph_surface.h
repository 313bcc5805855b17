// A graph painted into an offscreen bitmap, with a grade record whose fields
// the test sets by hand, and helpers that read the pixels back.
#pragma once

#include <QImage>
#include <array>
#include <string>

#include "platform/api/dc.h"
#include "platform/qt/bitmap_data.h"
#include "record_fixture.h"
#include "view/graph_painter.h"

inline constexpr QRgb kWhite = 0xFFFFFFFF;

QRgb Rgb(int red, int green, int blue);

// The main window's client of a 640-pixel graph is 632 × 434; the bitmaps
// are wider and taller so that what lies beyond shows too.
inline constexpr int kClientBottom = 434;

struct TGraphSurface : TRecordFixture {
  explicit TGraphSurface(int levels = 10, int width = 700, int height = 500);

  // Draws into a white bitmap, or into `dc` when given.
  std::string Paint(float windowWidth, float fullMark, TGraphView view = TGraphView::Standard,
                    win::TDC* dc = nullptr);
  const QImage& Image() const { return bitmap.Data().image; }
  QRgb At(int x, int y) const { return Image().pixel(x, y); }
  // Pixels of `colour` in the rectangle (right and bottom excluded).
  int CountIn(QRgb colour, const win::TRect& rect) const;

  win::TBitmap bitmap;
  win::TMemoryDC dc;
  std::array<int, kBoundaryXSlots> boundaryX{};
  std::string stampText;
  std::optional<std::string> levelFileName;
};
