#include "sixteen_colours.h"

QImage ToPalette(const QImage& picture, const QList<QRgb>& palette) {
  // Nearest-colour mapping without dithering keeps flat areas flat, so the
  // text bands of the title picture stay one clean colour.
  return picture.convertToFormat(QImage::Format_Indexed8, palette,
                                 Qt::ThresholdDither | Qt::AvoidDither);
}
