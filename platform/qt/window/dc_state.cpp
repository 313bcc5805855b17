#include "dc_state.h"

#include <algorithm>
#include <cmath>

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

QPoint TDcState::ToDevice(int x, int y) const {
  return {static_cast<int>(std::lround((x - windowOrg.x) * ScaleX())) + viewportOrg.x,
          static_cast<int>(std::lround((y - windowOrg.y) * ScaleY())) + viewportOrg.y};
}

QRect TDcState::ToDevice(const TRect& rect) const {
  const QPoint a = ToDevice(rect.left, rect.top);
  const QPoint b = ToDevice(rect.right, rect.bottom);
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()) - 1, std::max(a.y(), b.y()) - 1));
}

int TDcState::DevicePenWidth() const {
  return std::max(1, static_cast<int>(std::lround(pen.GetWidth() * std::abs(ScaleX()))));
}

QFont TDcState::DeviceFont() const {
  return font ? HostFont(*font, std::abs(ScaleY())) : DefaultHostFont();
}

}  // namespace win
