/*
 * Turns a rectangle with exclusive edges into inclusive pixel bounds and clamps points to them.
 */
#include "clip_area.h"

#include <algorithm>

namespace win {

QRect ClipPixels(const TRect& rect) {
  // A QRect made from corners includes both: left 10 and right 20 give 10 to 19. The maximum keeps
  // right from falling below left, which std::clamp requires.
  const int right = std::max(rect.left, rect.right - 1);
  const int bottom = std::max(rect.top, rect.bottom - 1);
  return QRect(QPoint(rect.left, rect.top), QPoint(right, bottom));
}

QPoint ClampInto(const QRect& pixels, QPoint point) {
  return {std::clamp(point.x(), pixels.left(), pixels.right()),
          std::clamp(point.y(), pixels.top(), pixels.bottom())};
}

}  // namespace win
