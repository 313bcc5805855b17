#include "device_pixel_draw.h"

#include <QTransform>

namespace win {

void DrawAtDeviceScale(QPainter& painter, QPoint to, const QImage& source, const QRect& from) {
  const int scale = qRound(painter.device()->devicePixelRatio());
  if (scale == 1 || scale == 2) {
    painter.drawImage(to, source, from);
    return;
  }
  // The same pixels, not copied, at ratio 1; 1 / scale × scale is exactly 1,
  // so the painter's whole transform is a plain translation.
  const QImage atRatioOne(source.constBits(), source.width(), source.height(),
                          source.bytesPerLine(), source.format());
  painter.save();
  painter.setWorldTransform(QTransform::fromScale(1.0 / scale, 1.0 / scale));
  painter.drawImage(to * scale, atRatioOne, from);
  painter.restore();
}

}  // namespace win
