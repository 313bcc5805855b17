// The drawing state of a device context and its logical-to-device mapping.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <optional>

#include "line_raster.h"
#include "platform/api/gdi_objects.h"
#include "platform/base/geometry.h"

namespace win {

struct TDcState {
  TPen pen{TColor::Black};
  TBrush brush{TColor::White};
  std::optional<TFont> font;  // none: the default font; set through SetFont
  TColor textColor = TColor::Black;
  TColor bkColor = TColor::White;
  int bkMode = OPAQUE;
  int mapMode = MM_TEXT;
  TSize windowExt{1, 1};
  TSize viewportExt{1, 1};
  TPoint windowOrg;
  TPoint viewportOrg;
  TPoint position;

  double ScaleX() const;
  double ScaleY() const;
  QPoint ToDevice(int x, int y) const;
  QPoint ToDevice(const TPoint& point) const { return ToDevice(point.x, point.y); }
  // A line's end point, without the int range's wrap-around: the same as
  // ToDevice where that fits, never beyond ±kRasterLimit.
  TRasterPoint ToDeviceLinePoint(const TPoint& point) const;
  // The device pixels of a logical rectangle, right and bottom excluded, as
  // far as they lie within `surface`.
  QRect ToDeviceWithin(const TRect& rect, const QRect& surface) const;
  // The device rectangle of a logical one, right and bottom excluded.
  QRect ToDevice(const TRect& rect) const;
  // Device width of a pen of this logical width (at least one pixel).
  int DevicePenWidth() const;
  void SetFont(std::optional<TFont> selected);
  // The host font of `font` at the current vertical scale, made once for both.
  const QFont& DeviceFont() const;

 private:
  mutable std::optional<QFont> deviceFont_;
  mutable double deviceFontScale_ = 0.0;
};

}  // namespace win
