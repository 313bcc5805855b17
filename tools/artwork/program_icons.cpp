/*
 * Paints two icons at a requested pixel size, choosing between a large and a small drawing of
 * each. DrawIcon prepares a transparent image and picks the drawing: the small one works in device
 * pixels, the large one on a painter scaled so that 48 units fill the icon. The large drawings
 * take their line widths from Stroke, which reads that scale back from the painter, so the scale
 * has to be set before they run.
 */
#include "program_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <functional>

namespace {

const QColor kOutline(60, 64, 80);
const QColor kSheet(255, 255, 255);
const QColor kFold(214, 220, 232);
const QColor kRule(170, 184, 210);
const std::array<QColor, 4> kBarColours = {QColor(70, 110, 210), QColor(70, 170, 90),
                                           QColor(244, 160, 40), QColor(214, 64, 56)};
const std::array<QColor, 5> kLevelColours = {QColor(70, 110, 210), QColor(60, 160, 200),
                                             QColor(70, 170, 90), QColor(244, 160, 40),
                                             QColor(214, 64, 56)};
const QColor kLevelPaper(255, 252, 226);

constexpr int kSmallIcon = 16;
constexpr int kHalfIcon = 24;

// Scaled down, the 48-unit drawing blurs at 16 pixels; that size has its own
// drawing on the pixel grid.
QImage DrawIcon(int size, const std::function<void(QPainter&)>& drawLarge,
                const std::function<void(QPainter&)>& drawSmall) {
  QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so the parts that no shape covers need this fill.
  icon.fill(Qt::transparent);
  {
    QPainter painter(&icon);
    // The small drawings are not scaled. The grade sheet's pencil reaches column 15, so a size
    // below 16 would cut it off rather than shrink it.
    if (size <= kSmallIcon) {
      drawSmall(painter);
    } else {
      painter.setRenderHint(QPainter::Antialiasing);
      // At 24 pixels the grid's whole units fall on half pixels: shifted by
      // half a pixel the sheet's edges land on the pixel grid.
      if (size == kHalfIcon) painter.translate(0.5, 0.5);
      // The shift has to come before the scale to count in device pixels. After a scale of 0.5 it
      // would move the drawing by only a quarter of a pixel.
      painter.scale(size / 48.0, size / 48.0);
      drawLarge(painter);
    }
  }
  return icon.convertToFormat(QImage::Format_ARGB32);
}

void DrawSmallSheet(QPainter& painter, int right, const QColor& paper) {
  painter.setPen(kOutline);
  painter.setBrush(paper);
  // Without antialiasing the outline falls on whole pixels, from column 2 to `right` and from row
  // 1 to 14, both ends included. The corner it cuts off is 3 pixels wide, and the fold below fills
  // the inner side of the cut.
  painter.drawPolygon(QPolygon(
      {QPoint(2, 1), QPoint(right - 3, 1), QPoint(right, 4), QPoint(right, 14), QPoint(2, 14)}));
  painter.setBrush(kFold);
  painter.drawPolygon(QPolygon({QPoint(right - 3, 1), QPoint(right - 3, 4), QPoint(right, 4)}));
}

// About one device pixel wide up to 48 pixels, so small icons stay sharp;
// from there on it grows with the icon, so large ones are not drawn in
// hairlines.
double Stroke(const QPainter& painter) {
  // The result is in drawing units. On an unrotated painter m11 is size / 48: at 24 pixels 1 / 0.5
  // = 2 units make one pixel, while at 256 pixels 1 / 5.33 = 0.19 is raised to 0.6 units, or 3.2
  // pixels.
  return std::max(1.0 / painter.worldTransform().m11(), 0.6);
}

void DrawSheet(QPainter& painter, const QRectF& sheet, const QColor& paper) {
  const double fold = 9;
  QPainterPath outline;
  outline.moveTo(sheet.topLeft());
  outline.lineTo(sheet.right() - fold, sheet.top());
  outline.lineTo(sheet.right(), sheet.top() + fold);
  outline.lineTo(sheet.bottomRight());
  outline.lineTo(sheet.bottomLeft());
  outline.closeSubpath();
  painter.setPen(
      QPen(kOutline, Stroke(painter) * 1.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(paper);
  painter.drawPath(outline);
  painter.setBrush(kFold);
  painter.drawPolygon(QPolygonF({QPointF(sheet.right() - fold, sheet.top()),
                                 QPointF(sheet.right() - fold, sheet.top() + fold),
                                 QPointF(sheet.right(), sheet.top() + fold)}));
}

void DrawPencil(QPainter& painter, QPointF tip, double angle) {
  painter.save();
  painter.translate(tip);
  painter.rotate(angle);
  painter.setPen(QPen(kOutline, Stroke(painter)));
  painter.setBrush(QColor(250, 190, 40));
  painter.drawRect(QRectF(8, -3.5, 22, 7));
  painter.setBrush(QColor(236, 120, 140));
  painter.drawRect(QRectF(30, -3.5, 5, 7));
  painter.setBrush(QColor(236, 200, 150));
  painter.drawPolygon(QPolygonF({{0, 0}, {8, -3.5}, {8, 3.5}}));
  painter.setBrush(kOutline);
  // At 3 units from the tip the wood is 3.5 * 3 / 8 = 1.31 to either side, so the lead's 1.3 fills
  // its width.
  painter.drawPolygon(QPolygonF({{0, 0}, {3, -1.3}, {3, 1.3}}));
  painter.restore();
}

void DrawGradeSheet(QPainter& painter) {
  DrawSheet(painter, QRectF(7, 3, 30, 41), kSheet);
  painter.setPen(QPen(kRule, Stroke(painter) * 1.2));
  for (double y : {11, 16}) painter.drawLine(QPointF(11, y), QPointF(27, y));
  const std::array<double, 4> heights = {8, 15, 19, 11};
  for (int i = 0; i < 4; ++i) {
    // Tops are counted up from the base at 38, so the third bar, 19 high, starts at y = 19. A step
    // of 5.5 and a width of 4.5 leave one unit between bars.
    painter.fillRect(QRectF(11 + i * 5.5, 38 - heights[i], 4.5, heights[i]), kBarColours[i]);
  }
  painter.fillRect(QRectF(10, 38, 23, 1.5), kOutline);
  // Drawn last, the pencil lies over the sheet and its bars. At -58 degrees its 35 units end near
  // x = 42.5, y = 15.3, inside the 48-unit grid.
  DrawPencil(painter, {24, 45}, -58);
}

void DrawSmallGradeSheet(QPainter& painter) {
  DrawSmallSheet(painter, 11, kSheet);
  painter.fillRect(QRect(4, 4, 4, 1), kRule);
  // The three bars share their last row, 12: 10 + 3, 7 + 6 and 8 + 5 all give 13, the first row
  // below them.
  painter.fillRect(QRect(4, 10, 2, 3), kBarColours[0]);
  painter.fillRect(QRect(6, 7, 2, 6), kBarColours[1]);
  painter.fillRect(QRect(8, 8, 2, 5), kBarColours[2]);
  // Antialiasing starts here, for the slanted pencil; the sheet and bars before it keep hard pixel
  // edges. The flat caps let the body and the wood meet at 11.2, 10.8 without overlapping.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(250, 190, 40), 2.2, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(15, 2), QPointF(11.2, 10.8));
  painter.setPen(QPen(QColor(236, 200, 150), 2.2, Qt::SolidLine, Qt::FlatCap));
  painter.drawLine(QPointF(11.2, 10.8), QPointF(10.4, 12.6));
  painter.setPen(QPen(kOutline, 1.4, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(10.4, 12.6), QPointF(10, 13.6));
}

// Level 1 at the bottom, as the distribution window lists them.
void DrawLevelSheet(QPainter& painter) {
  DrawSheet(painter, QRectF(7, 3, 34, 42), kLevelPaper);
  const std::array<double, 5> lengths = {8, 17, 25, 19, 10};
  for (int i = 0; i < 5; ++i) {
    // Level 1 starts at 40 - 6.5 = 33.5 and level 5 at 40 - 32.5 = 7.5. The same index picks the
    // level's colour.
    painter.fillRect(QRectF(13, 40 - (i + 1) * 6.5, lengths[i], 4.5), kLevelColours[i]);
  }
  painter.fillRect(QRectF(11, 13, 1.5, 28), kOutline);
}

void DrawSmallLevelSheet(QPainter& painter) {
  DrawSmallSheet(painter, 13, kLevelPaper);
  const std::array<int, 5> lengths = {3, 6, 8, 5, 2};
  for (int i = 0; i < 5; ++i) {
    // One-pixel bars with a free row between them run from row 12 for level 1 up to row 4 for
    // level 5. The longest fills columns 5 to 12 and just stays inside the outline at column 13.
    painter.fillRect(QRect(5, 12 - i * 2, lengths[i], 1), kLevelColours[i]);
  }
  painter.fillRect(QRect(4, 4, 1, 9), kOutline);
}

}  // namespace

QImage DrawProgramIcon(int size) { return DrawIcon(size, DrawGradeSheet, DrawSmallGradeSheet); }

QImage DrawLevelFileIcon(int size) { return DrawIcon(size, DrawLevelSheet, DrawSmallLevelSheet); }
