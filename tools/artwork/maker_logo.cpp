/*
 * Paints the badge in fixed 88 x 24 units and lets the painter's scale turn them into pixels, so
 * that positions and line widths hold at any size.
 */
#include "maker_logo.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <array>

namespace {

const QColor kBadgeEdge(150, 160, 180);
const QColor kNameInk(40, 58, 96);

void DrawBars(QPainter& painter) {
  const std::array<QColor, 4> colours = {QColor(70, 110, 200), QColor(80, 170, 90),
                                         QColor(244, 170, 50), QColor(214, 70, 60)};
  const std::array<int, 4> heights = {6, 12, 15, 9};
  for (int i = 0; i < 4; ++i) {
    // Bars stand five units apart and are four wide, leaving a gap of one. The second, 12 high,
    // starts at 19 - 12 = 7 and ends just above the rule at 19.
    painter.fillRect(QRect(5 + i * 5, 19 - heights[i], 4, heights[i]), colours[i]);
  }
  painter.fillRect(QRect(4, 19, 21, 1), kNameInk);
}

const QRect kNameBox(28, 2, 56, 20);
const QString kName = QStringLiteral("DAZEZED");

// The largest bold face whose "DAZEZED" fits beside the bars.
QFont NameFont() {
  QFont font("Liberation Sans");
  font.setBold(true);
  // If no size from 14 down to 10 fits, the loop ends with 9 set, whether or not that fits.
  for (int pixels = 14; pixels > 8; --pixels) {
    font.setPixelSize(pixels);
    if (QFontMetrics(font).horizontalAdvance(kName) <= kNameBox.width()) break;
  }
  return font;
}

}  // namespace

QImage DrawMakerLogo(int scale) {
  QImage logo(QSize(88, 24) * scale, QImage::Format_RGB32);
  logo.fill(Qt::white);
  {
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    painter.setPen(QPen(kBadgeEdge, 1));
    painter.setBrush(Qt::NoBrush);
    // The half-unit inset centres the one-unit pen on the outermost pixels, so none of the outline
    // is cut off.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 87, 23), 4, 4);
    DrawBars(painter);
    painter.setFont(NameFont());
    painter.setPen(kNameInk);
    painter.drawText(kNameBox, Qt::AlignCenter, kName);
  }
  return logo.convertToFormat(QImage::Format_RGB888);
}
