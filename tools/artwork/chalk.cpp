/*
 * Turns smooth strokes into grainy chalk. The caller's drawing goes onto a transparent layer,
 * whose alpha then decides, with a seeded random roll, which board pixels are overwritten. The
 * board must have 32 bits per pixel, as its rows are written as QRgb.
 */
#include "chalk.h"

#include <random>

void DrawInChalk(QImage& board, ChalkColours colours, std::uint32_t seed,
                 const std::function<void(QPainter&)>& draw) {
  QImage layer(board.size(), QImage::Format_ARGB32);
  layer.fill(Qt::transparent);
  {
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    draw(painter);
  }
  std::mt19937 grain(seed);
  for (int y = 0; y < layer.height(); ++y) {
    const auto* cover = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
    auto* target = reinterpret_cast<QRgb*>(board.scanLine(y));
    for (int x = 0; x < layer.width(); ++x) {
      const int alpha = qAlpha(cover[x]);
      if (alpha == 0) continue;
      // Uncovered pixels use up no roll, so changing the drawing also shifts the grain after it.
      const unsigned roll = grain() % 100;
      // Strong cover turns to chalk for 88 rolls in 100; the other 12 are also below 35, so the
      // board shows through. Medium cover turns to dust for 65 in 100.
      if (alpha > 140 && roll >= 12) {
        target[x] = colours.chalk;
      } else if (alpha > 50 && roll >= 35) {
        target[x] = colours.dust;
      }
    }
  }
}
