// One-pixel lines as LineTo draws them: integer Bresenham from the start
// point, which is painted, up to the end point, which is not. Qt's own
// one-pixel lines differ in the end point and in diagonal tie-breaking.
//
// Only the points within the bounds are visited: the line's step at which it
// enters them, and the error term there, follow from the true start point in
// closed form, so a line from far outside costs no more than the pixels it
// can touch, and its pixels are those of the whole line.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace win {

// Device points of a line; coordinates lie within ±kRasterLimit.
struct TRasterPoint {
  std::int64_t x = 0;
  std::int64_t y = 0;
};

// Keeps the error term's products within 128 bits and its sums within 64.
inline constexpr std::int64_t kRasterLimit = std::int64_t{1} << 40;

// Pixels left, top (included) to right, bottom (excluded).
struct TRasterBounds {
  std::int64_t left = 0;
  std::int64_t top = 0;
  std::int64_t right = 0;
  std::int64_t bottom = 0;
};

namespace line_raster {

using Wide = __int128;

struct TStepRange {
  std::int64_t first;
  std::int64_t last;  // included; below first: no step
};

// Steps along the major axis give the minor axis this many steps: the
// Bresenham loop rounds n·minor/major, halves up.
inline std::int64_t MinorSteps(std::int64_t n, std::int64_t major, std::int64_t minor) {
  return static_cast<std::int64_t>((Wide{2} * minor * n + major) / (Wide{2} * major));
}

// The first step n ≥ 0 after which the minor axis has taken `count` steps.
inline std::int64_t FirstStepWithMinorSteps(std::int64_t count, std::int64_t major,
                                            std::int64_t minor) {
  if (count <= 0) return 0;
  if (minor == 0) return std::numeric_limits<std::int64_t>::max();
  const Wide numerator = Wide{major} * (2 * Wide{count} - 1);
  const Wide denominator = 2 * Wide{minor};
  return static_cast<std::int64_t>((numerator + denominator - 1) / denominator);
}

// The steps whose axis offset (step count along the axis times `sign`) keeps
// the coordinate from `start` within [low, high).
inline TStepRange OffsetRange(std::int64_t start, std::int64_t sign, std::int64_t low,
                              std::int64_t high) {
  const std::int64_t near = sign > 0 ? low - start : start - (high - 1);
  const std::int64_t far = sign > 0 ? high - 1 - start : start - low;
  return {std::max<std::int64_t>(near, 0), far};
}

inline TStepRange Intersect(TStepRange a, TStepRange b) {
  return {std::max(a.first, b.first), std::min(a.last, b.last)};
}

// The major axis steps once per point; the minor axis's offsets translate
// into the steps that produce them.
inline TStepRange MinorToSteps(TStepRange offsets, std::int64_t major, std::int64_t minor) {
  if (offsets.last < offsets.first) return {0, -1};
  const std::int64_t first = FirstStepWithMinorSteps(offsets.first, major, minor);
  const std::int64_t beyond = FirstStepWithMinorSteps(offsets.last + 1, major, minor);
  return {first, beyond == std::numeric_limits<std::int64_t>::max() ? beyond : beyond - 1};
}

}  // namespace line_raster

template <class Plot>
void RasterizeLine(TRasterPoint from, TRasterPoint to, const TRasterBounds& bounds, Plot plot) {
  using namespace line_raster;
  const std::int64_t dx = to.x > from.x ? to.x - from.x : from.x - to.x;
  const std::int64_t dy = -(to.y > from.y ? to.y - from.y : from.y - to.y);
  const std::int64_t stepX = from.x < to.x ? 1 : -1;
  const std::int64_t stepY = from.y < to.y ? 1 : -1;
  const bool xMajor = dx >= -dy;
  const std::int64_t major = xMajor ? dx : -dy;
  const std::int64_t minor = xMajor ? -dy : dx;
  // The end point is not painted: points 0 to major − 1.
  TStepRange steps{0, major - 1};
  const TStepRange xs = OffsetRange(from.x, stepX, bounds.left, bounds.right);
  const TStepRange ys = OffsetRange(from.y, stepY, bounds.top, bounds.bottom);
  steps = Intersect(steps, xMajor ? xs : ys);
  steps = Intersect(steps, MinorToSteps(xMajor ? ys : xs, major, minor));
  if (steps.last < steps.first) return;

  const std::int64_t n = steps.first;
  const std::int64_t stepsX = xMajor ? n : MinorSteps(n, major, minor);
  const std::int64_t stepsY = xMajor ? MinorSteps(n, major, minor) : n;
  // The loop's error term after stepsX and stepsY steps: each x step adds dy,
  // each y step dx.
  std::int64_t error =
      static_cast<std::int64_t>(Wide{dx} + dy + Wide{stepsX} * dy + Wide{stepsY} * dx);
  std::int64_t x = from.x + stepX * stepsX;
  std::int64_t y = from.y + stepY * stepsY;
  for (std::int64_t left = steps.last - steps.first + 1; left > 0; --left) {
    plot(x, y);
    const std::int64_t doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x += stepX;
    }
    if (doubled <= dx) {
      error += dx;
      y += stepY;
    }
  }
}

}  // namespace win
