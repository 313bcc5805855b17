#include "graph_geometry.h"

#include <algorithm>

#include "core/numbers.h"

float TGraphGeometry::Step() const { return (windowWidth_ - 20.0f) / fullMark_; }

int TGraphGeometry::X(float rawTotal) const {
  // Two float statements, so that no fused multiply-add changes the rounding
  // (x(50) at 6.2 pixels per point must come out as 320, not 319).
  const float scaled = rawTotal * Step();
  const float shifted = scaled + static_cast<float>(kGraphLeft);
  return TruncToInt(shifted);
}

int TGraphGeometry::RawTotalAt(int x) const {
  if (x < kGraphLeft) return -1;
  const float pointsPerPixel = fullMark_ / (windowWidth_ - 20.0f);
  // x − 9, not x − 10: the pixel of the axis start already reads as a point.
  const float total = pointsPerPixel * static_cast<float>(x - 9);
  return TruncToInt(total);
}

float TGraphGeometry::HitTolerance() const { return std::clamp(Step() * 0.5f, 1.0f, 5.0f); }

int HitBoundary(const TGraphGeometry& geometry, const TDrawnBoundaries& lines, int x, int y) {
  const float tolerance = geometry.HitTolerance();
  const int b = lines.clientBottom;
  if (y < b - kHitBandTop || y > b - kHitBandBottom || !lines.dataPresent) return 0;
  const int last = std::min<int>(lines.levelCount, static_cast<int>(lines.boundaryX.size()));
  for (int i = 1; i < last; ++i) {
    const float line = static_cast<float>(lines.boundaryX[i]);
    const float pointer = static_cast<float>(x);
    if (line - tolerance <= pointer && pointer <= line + tolerance) return i;
  }
  return 0;
}
