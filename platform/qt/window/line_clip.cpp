/*
 * Cuts a segment to a box by narrowing its range of t at each side in turn. For a line from (0, 5)
 * to (100, 5) and a box from x 20 to 60 around it, t runs from 0.2 to 0.6.
 */
#include "line_clip.h"

namespace win {

// Liang and Barsky's parametric clip: t runs from 0 at `from` to 1 at `to`.
std::optional<TLineSegment> ClipSegment(TRasterPoint from, TRasterPoint to,
                                        const TRasterBounds& box) {
  const double x0 = double(from.x), y0 = double(from.y);
  const double dx = double(to.x) - x0, dy = double(to.y) - y0;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x0 - double(box.left), double(box.right) - x0, y0 - double(box.top),
                       double(box.bottom) - y0};
  double enter = 0.0, leave = 1.0;
  for (int side = 0; side < 4; ++side) {
    // Parallel to this side: the line is either wholly outside it or not limited by it, and the
    // division is avoided.
    if (p[side] == 0.0) {
      if (q[side] < 0.0) return std::nullopt;
      continue;
    }
    const double t = q[side] / p[side];
    if (p[side] < 0.0) {
      if (t > leave) return std::nullopt;
      if (t > enter) enter = t;
    } else {
      if (t < enter) return std::nullopt;
      if (t < leave) leave = t;
    }
  }
  return TLineSegment{x0 + enter * dx, y0 + enter * dy, x0 + leave * dx, y0 + leave * dy};
}

}  // namespace win
