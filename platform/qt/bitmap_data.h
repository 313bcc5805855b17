// What a TBitmap holds on Qt: the picture as a Format_RGB32 image at the
// device scale (its device pixel ratio); its logical size is the bitmap's.
#pragma once

#include <QImage>

#include "platform/api/gdi_objects.h"

namespace win {

struct TBitmapData {
  QImage image;
};

}  // namespace win
