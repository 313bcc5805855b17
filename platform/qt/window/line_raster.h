// One-pixel lines as LineTo draws them: integer Bresenham from the start
// point, which is painted, up to the end point, which is not. Qt's own
// one-pixel lines differ in the end point and in diagonal tie-breaking.
#pragma once

#include <QPoint>
#include <cstdlib>

namespace win {

template <class Plot>
void RasterizeLine(QPoint from, QPoint to, Plot plot) {
  const int dx = std::abs(to.x() - from.x());
  const int dy = -std::abs(to.y() - from.y());
  const int stepX = from.x() < to.x() ? 1 : -1;
  const int stepY = from.y() < to.y() ? 1 : -1;
  int error = dx + dy;
  int x = from.x();
  int y = from.y();
  while (x != to.x() || y != to.y()) {
    plot(x, y);
    const int doubled = 2 * error;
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
