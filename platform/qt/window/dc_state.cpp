/*
 * Holds the mapping from a device context's logical coordinates to its surface and applies the
 * same scales to pen width and font size. Line ends and fills go through a clamped 64-bit mapping,
 * text origins and image blocks through plain ints.
 */
#include "dc_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "font_mapping.h"

namespace win {

double TDcState::ScaleX() const {
  if (mapMode != MM_ANISOTROPIC || windowExt.cx == 0) return 1.0;
  return double(viewportExt.cx) / windowExt.cx;
}

double TDcState::ScaleY() const {
  if (mapMode != MM_ANISOTROPIC || windowExt.cy == 0) return 1.0;
  return double(viewportExt.cy) / windowExt.cy;
}

// With window origin 10, scale 2 and viewport origin 5, x 30 becomes 45.
QPoint TDcState::ToDevice(int x, int y) const {
  return {static_cast<int>(std::lround((x - windowOrg.x) * ScaleX())) + viewportOrg.x,
          static_cast<int>(std::lround((y - windowOrg.y) * ScaleY())) + viewportOrg.y};
}

namespace {

std::int64_t ScaledCoordinate(int value, int windowOrigin, double scale, int viewportOrigin) {
  const double limit = static_cast<double>(kRasterLimit) / 2;
  // Subtracting as doubles avoids int overflow, and clamping comes before rounding so that the
  // result fits.
  const double scaled = std::clamp((double(value) - windowOrigin) * scale, -limit, limit);
  return std::llround(scaled) + viewportOrigin;
}

}  // namespace

TRasterPoint TDcState::ToDeviceLinePoint(const TPoint& point) const {
  return {ScaledCoordinate(point.x, windowOrg.x, ScaleX(), viewportOrg.x),
          ScaledCoordinate(point.y, windowOrg.y, ScaleY(), viewportOrg.y)};
}

QRect TDcState::ToDeviceWithin(const TRect& rect, const QRect& surface) const {
  const TRasterPoint a = ToDeviceLinePoint({rect.left, rect.top});
  const TRasterPoint b = ToDeviceLinePoint({rect.right, rect.bottom});
  auto clampX = [&](std::int64_t x) {
    // The far edge is one past the last pixel. On a surface 100 wide, 150 to 200 clamps to 100 and
    // 100, an empty width.
    return int(std::clamp<std::int64_t>(x, surface.left(), surface.right() + 1));
  };
  auto clampY = [&](std::int64_t y) {
    return int(std::clamp<std::int64_t>(y, surface.top(), surface.bottom() + 1));
  };
  const int left = clampX(std::min(a.x, b.x));
  const int top = clampY(std::min(a.y, b.y));
  return QRect(left, top, clampX(std::max(a.x, b.x)) - left, clampY(std::max(a.y, b.y)) - top);
}

QRect TDcState::ToDevice(const TRect& rect) const {
  const QPoint a = ToDevice(rect.left, rect.top);
  const QPoint b = ToDevice(rect.right, rect.bottom);
  // Mirrored axes swap the corners, hence min and max. QRect includes its second corner, so edges
  // 10 and 30 become pixels 10 to 29.
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}

int TDcState::DevicePenWidth() const {
  // At least one pixel, so that a pen scaled down does not vanish.
  return std::max(1, static_cast<int>(std::lround(pen.GetWidth() * std::abs(ScaleX()))));
}

void TDcState::SetFont(std::optional<TFont> selected) {
  font = std::move(selected);
  deviceFont_.reset();
}

const QFont& TDcState::DeviceFont() const {
  const double scale = std::abs(ScaleY());
  // Rebuilt only after SetFont or a change of scale; the default font ignores the scale.
  if (!deviceFont_ || deviceFontScale_ != scale) {
    deviceFont_ = font ? HostFont(*font, scale) : DefaultHostFont();
    deviceFontScale_ = scale;
  }
  return *deviceFont_;
}

}  // namespace win
