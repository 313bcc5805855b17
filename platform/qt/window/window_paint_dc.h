// The device context Paint gets: the client surface, clipped to the region
// being painted.
#pragma once

#include <QPointer>
#include <QRegion>

#include "platform/api/dc.h"
#include "platform/qt/dc_device.h"
#include "window_widget.h"

namespace win {

class TWindowPaintDC : public TDC {
 public:
  TWindowPaintDC(TWindowWidget* widget, const QRegion& region);
};

// An image device on a window's client surface; nothing once the window is gone.
std::unique_ptr<TDcDevice> MakeSurfaceDevice(TWindowWidget* widget, const QRegion& clip = {});

}  // namespace win
