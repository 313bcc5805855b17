// The graph the main window shows while a score sheet is loaded, in the
// standard view (over a background picture) or the print-image view (with
// the stamp line and the level list, as it is printed).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/noks_data.h"
#include "platform/api/dc.h"
#include "view/graph_geometry.h"

enum class TGraphView { Standard, PrintImage };

struct TGraphPaintInput {
  const TNoksData& data;
  float windowWidth;    // W
  float graphFullMark;  // F
  int clientBottom;     // B: every row of the graph hangs from it
  TGraphView view = TGraphView::Standard;
  std::string_view stampText;   // CP932, drawn in the print-image view
  std::string_view noticeLine;  // CP932, the title line's second part
  // The level file's name as the caption shows it (CP932, without folder and
  // extension); none while no level file is loaded.
  std::optional<std::string_view> levelFileName;
};

inline constexpr int kBackgroundHeight = 480;
inline constexpr int kBoundaryXSlots = 20;

class TGraphPainter {
 public:
  explicit TGraphPainter(const TGraphPaintInput& input)
      : in_(input), geometry_(input.windowWidth, input.graphFullMark) {}

  // Draws the whole graph into dc, whose background mode the caller has set
  // to transparent, writes boundaryX[0..L] as the lines are drawn, and
  // returns the window caption.
  std::string Paint(win::TDC& dc, std::span<int, kBoundaryXSlots> boundaryX) const;
  // After a drop: recomputes boundaryX and, in the standard view, redraws only
  // the tick band (its colours differ from a full paint's), the boundary lines
  // and the level numbers, on a device context that draws at once.
  void RedrawAfterDrop(win::TDC& dc, int clientRight,
                       std::span<int, kBoundaryXSlots> boundaryX) const;

 private:
  bool PrintImage() const { return in_.view == TGraphView::PrintImage; }
  int Row(int aboveBottom) const { return in_.clientBottom - aboveBottom; }
  int Levels() const;
  void Background(win::TDC& dc) const;
  void TitleLine(win::TDC& dc) const;
  void StampLine(win::TDC& dc) const;
  void Ticks(win::TDC& dc) const;
  void Axis(win::TDC& dc) const;
  void AxisLabels(win::TDC& dc) const;
  void Histogram(win::TDC& dc) const;
  void Average(win::TDC& dc) const;
  void Boundaries(win::TDC& dc, std::span<int, kBoundaryXSlots> boundaryX) const;
  void LevelNumbers(win::TDC& dc, std::span<const int, kBoundaryXSlots> boundaryX) const;
  void LevelList(win::TDC& dc) const;
  std::string Caption() const;

  TGraphPaintInput in_;
  TGraphGeometry geometry_;
};
