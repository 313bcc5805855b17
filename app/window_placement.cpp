#include "app/window_placement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// A stored position may lie anywhere in the int range, so the edges are
// taken wide enough for a position plus a size.
struct TWideRect {
  std::int64_t left, top, right, bottom;
};

TWideRect Wide(const win::TRect& r) { return {r.left, r.top, r.right, r.bottom}; }

bool Overlap(const TWideRect& a, const TWideRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::int64_t GapBetween(std::int64_t lowEnd, std::int64_t highStart) {
  return std::max<std::int64_t>(highStart - lowEnd, 0);
}

// The squared distance between two rectangles; 0 when they meet.
double Distance(const TWideRect& a, const TWideRect& b) {
  const double dx = static_cast<double>(GapBetween(a.right, b.left) + GapBetween(b.right, a.left));
  const double dy = static_cast<double>(GapBetween(a.bottom, b.top) + GapBetween(b.bottom, a.top));
  return dx * dx + dy * dy;
}

// The start that fits `length` into [low, high), or `low` when it does not fit.
int Fit(std::int64_t start, std::int64_t length, int low, int high) {
  return static_cast<int>(std::max<std::int64_t>(std::min(start, high - length), low));
}

}  // namespace

win::TPoint PlaceOnAScreen(win::TPoint at, win::TSize size, int captionHeight,
                           std::span<const win::TRect> screens) {
  const TWideRect caption{at.x, at.y, std::int64_t{at.x} + size.cx,
                          std::int64_t{at.y} + captionHeight};
  const win::TRect* nearest = nullptr;
  double nearestDistance = std::numeric_limits<double>::infinity();
  for (const win::TRect& screen : screens) {
    if (Overlap(caption, Wide(screen))) return at;
    const double distance = Distance(caption, Wide(screen));
    if (distance < nearestDistance) {
      nearest = &screen;
      nearestDistance = distance;
    }
  }
  if (!nearest) return at;
  return {Fit(at.x, size.cx, nearest->left, nearest->right),
          Fit(at.y, size.cy, nearest->top, nearest->bottom)};
}
