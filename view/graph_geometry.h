// Where the graph puts raw totals across the client area, and which drawn
// boundary line lies under a client point. Computed in float from the
// window width W and the graph's full mark F, truncated toward zero.
#pragma once

#include <span>

inline constexpr int kGraphLeft = 10;  // x(0)
// Rows of the hit band, both included, above the client bottom B.
inline constexpr int kHitBandTop = 60;
inline constexpr int kHitBandBottom = 42;
// x of a boundary whose upper bound is below 0: left of the axis start.
inline constexpr int kBelowZeroBoundaryX = 5;

class TGraphGeometry {
 public:
  TGraphGeometry(float windowWidth, float fullMark)
      : windowWidth_(windowWidth), fullMark_(fullMark) {}

  // s = (W − 20) / F, pixels per point of raw total.
  float Step() const;
  // x(v) = trunc(v × s + 10).
  int X(float rawTotal) const;
  // −1 left of the axis start, else trunc(F / (W − 20) × (x − 9)).
  int RawTotalAt(int x) const;
  // s × 0.5, kept within 1..5 pixels.
  float HitTolerance() const;

  float WindowWidth() const { return windowWidth_; }
  float FullMark() const { return fullMark_; }

 private:
  float windowWidth_;
  float fullMark_;
};

// The boundary lines as last drawn, and what the hit test needs besides.
struct TDrawnBoundaries {
  std::span<const int> boundaryX;  // entries 0..levelCount
  int levelCount = 0;
  int clientBottom = 0;  // B
  bool dataPresent = false;
};

// The index i (1 ≤ i ≤ L − 1) of the boundary line under (x, y), the lowest
// where several are within reach; 0 for none.
int HitBoundary(const TGraphGeometry& geometry, const TDrawnBoundaries& lines, int x, int y);
