// Copies of images onto a painter's device pixel for pixel, however large
// the device scale.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRect>

namespace win {

// Draws the device pixels `from` of an image whose device pixel ratio is the
// painter's device's, unscaled, with their top left at the logical point
// `to`. At scales 1 and 2 Qt copies such a block straight; at other scales
// its raster engine takes the generic scaling blend, so there the copy is
// drawn in device pixels with the source seen at ratio 1.
void DrawAtDeviceScale(QPainter& painter, QPoint to, const QImage& source, const QRect& from);

}  // namespace win
