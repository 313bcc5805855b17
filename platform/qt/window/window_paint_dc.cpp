/*
 * Builds image devices that reach a widget's surface through a guarded pointer, so a deleted
 * widget yields null and not a dangling image.
 */
#include "window_paint_dc.h"

namespace win {

std::unique_ptr<TDcDevice> MakeSurfaceDevice(TWindowWidget* widget, const QRegion& clip) {
  QPointer<TWindowWidget> guarded(widget);
  return std::make_unique<TImageDevice>(
      [guarded]() -> QImage* { return guarded ? &guarded->Surface() : nullptr; }, clip);
}

TWindowPaintDC::TWindowPaintDC(TWindowWidget* widget, const QRegion& region)
    : TDC(MakeSurfaceDevice(widget, region)) {}

}  // namespace win
