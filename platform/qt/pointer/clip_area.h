// The pixels a confinement rectangle lets the pointer reach.
#pragma once

#include <QPoint>
#include <QRect>

#include "platform/base/geometry.h"

namespace win {

// Right and bottom are exclusive, except that an empty side still holds its
// first pixel: a rectangle of zero height is the row at its top.
QRect ClipPixels(const TRect& rect);
QPoint ClampInto(const QRect& pixels, QPoint point);

}  // namespace win
