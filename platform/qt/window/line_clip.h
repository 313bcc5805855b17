// Wide lines are drawn by Qt, whose points are ints; a line that reaches far
// beyond the surface is first cut to a box around it, in floating point, so
// that Qt neither wraps its coordinates nor strokes what no one sees.
#pragma once

#include <optional>

#include "line_raster.h"

namespace win {

struct TLineSegment {
  double x0, y0, x1, y1;
};

// The part of the segment within the box (right and bottom included), or
// nullopt when it misses the box.
std::optional<TLineSegment> ClipSegment(TRasterPoint from, TRasterPoint to,
                                        const TRasterBounds& box);

}  // namespace win
