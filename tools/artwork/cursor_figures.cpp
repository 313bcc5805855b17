/*
 * Paints the chick, rocket and arrow figures in cursor pixel coordinates with a painter supplied
 * by the caller. Parts are laid down from back to front, so later shapes hide the ends of earlier
 * ones. The small helpers leave their pen and brush set, and the code after them relies on that.
 * The rocket is drawn upright in its own frame and then turned into place.
 */
#include "cursor_figures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

const QColor kChickYellow(255, 214, 40);
const QColor kChickShade(238, 168, 24);
const QColor kChickOutline(112, 72, 12);
const QColor kBeakOrange(250, 128, 20);
const QColor kEyeBrown(36, 22, 10);
const QColor kCheekPink(255, 150, 150);

void DrawChickEye(QPainter& painter, QPointF centre) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(kEyeBrown);
  painter.drawEllipse(centre, 1.3, 1.5);
  // The white glint sits up and to the left of the centre, inside the brown ellipse.
  painter.setBrush(Qt::white);
  painter.drawEllipse(centre + QPointF(-0.4, -0.5), 0.45, 0.45);
}

// `top` is where the leg begins, and the two toes end one pixel below the leg's lower end.
void DrawChickFoot(QPainter& painter, QPointF top, double length) {
  painter.setPen(QPen(kBeakOrange, 1.4, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(top, top + QPointF(0, length));
  painter.drawLine(top + QPointF(0, length), top + QPointF(-1.5, length + 1));
  painter.drawLine(top + QPointF(0, length), top + QPointF(1.5, length + 1));
}

// Sets the outline pen as well as the fill; shapes that follow keep this outline even when they
// change the brush.
void UseChickBody(QPainter& painter) {
  painter.setPen(QPen(kChickOutline, 1));
  painter.setBrush(kChickYellow);
}

}  // namespace

void DrawRestingChick(QPainter& painter) {
  // The feet come first so that the body covers the tops of the legs: they start at y = 27.5,
  // while the body reaches down to 28.5.
  DrawChickFoot(painter, {16, 27.5}, 2.5);
  DrawChickFoot(painter, {22, 27.5}, 2.5);
  UseChickBody(painter);
  painter.drawPolygon(QPolygonF({{27, 15}, {31.5, 13}, {30, 20}}));
  painter.drawEllipse(QPointF(19.5, 20), 10.5, 8.5);
  painter.drawEllipse(QPointF(10.5, 13.5), 7, 7);
  painter.setBrush(kChickShade);
  // Qt counts angles in sixteenths of a degree, anticlockwise from the right. Half a turn from 180
  // degrees therefore gives the lower half of the ellipse, which forms the wing.
  painter.drawChord(QRectF(15, 15.5, 11, 8), 180 * 16, 180 * 16);
  painter.setBrush(Qt::NoBrush);
  painter.drawArc(QRectF(9.5, 4, 4, 4), 0, 200 * 16);
  painter.setBrush(kBeakOrange);
  // The flat beak tip lies on x = 0 from y = 15 to 17.5, so it takes in the hot spot at (0, 16).
  painter.drawPolygon(QPolygonF({{0, 15}, {0, 17.5}, {5, 19}, {5, 13}}));
  DrawChickEye(painter, {8.5, 11.5});
  // The eye has switched the pen off, so the cheek gets no outline.
  painter.setBrush(kCheekPink);
  painter.drawEllipse(QPointF(12, 16.5), 1.6, 1.1);
}

void DrawCarriedChick(QPainter& painter) {
  DrawChickFoot(painter, {12.5, 25}, 3.5);
  DrawChickFoot(painter, {18, 25}, 3.5);
  UseChickBody(painter);
  painter.drawEllipse(QPointF(15, 18.5), 8, 7.5);
  painter.setBrush(kChickShade);
  // The wings are painted over the body here, and the head later goes over both.
  painter.drawPolygon(QPolygonF({{20, 15}, {26.5, 10.5}, {24, 19}}));
  painter.drawPolygon(QPolygonF({{9, 17}, {4.5, 12.5}, {8, 21}}));
  // Brings back the yellow after the darker wings, for the head and the tuft.
  UseChickBody(painter);
  painter.drawEllipse(QPointF(9.5, 9), 6.5, 6.5);
  // The tuft spans x = 7 to 9.5 and starts at y = -0.5, so it covers the point (8, 0) by which the
  // chick is held.
  painter.drawPolygon(QPolygonF({{7, -0.5}, {9.5, -0.5}, {10, 3}, {7.5, 3}}));
  painter.setBrush(kBeakOrange);
  painter.drawPolygon(QPolygonF({{1.5, 9.5}, {4, 7.5}, {4.5, 11.5}}));
  DrawChickEye(painter, {6.8, 7.5});
  painter.setBrush(kCheekPink);
  painter.drawEllipse(QPointF(10.5, 12), 1.6, 1.1);
}

namespace {

const QColor kRocketBody(246, 246, 250);
const QColor kRocketOutline(40, 44, 60);
const QColor kRocketRed(220, 48, 48);
const QColor kRocketWindow(120, 200, 255);
const QColor kFlameOrange(255, 140, 20);
const QColor kFlameYellow(255, 228, 80);

// In the rocket's own frame: nose at the origin, tail towards +y.
void DrawUprightRocket(QPainter& painter, bool withFlame) {
  // The flame lies beneath everything else, so the nozzle drawn last covers its upper edge at y =
  // 20.
  if (withFlame) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFlameOrange);
    painter.drawPolygon(QPolygonF({{-3.5, 20}, {3.5, 20}, {2.5, 26}, {0, 31}, {-2.5, 26}}));
    painter.setBrush(kFlameYellow);
    painter.drawPolygon(QPolygonF({{-2, 20}, {2, 20}, {1, 24.5}, {0, 27.5}, {-1, 24.5}}));
  }
  painter.setPen(QPen(kRocketOutline, 1));
  painter.setBrush(kRocketRed);
  // The fins reach in under the hull, which hides their inner edges.
  painter.drawPolygon(QPolygonF({{-4, 13}, {-7, 19}, {-7, 21}, {-3, 18}}));
  painter.drawPolygon(QPolygonF({{4, 13}, {7, 19}, {7, 21}, {3, 18}}));
  // The outline runs down the right side and back up the left, so a change on one side needs its
  // mirror image on the other.
  QPainterPath hull;
  hull.moveTo(-0.8, 0);
  hull.lineTo(0.8, 0);
  hull.cubicTo(3, 2.5, 4.2, 6, 4.2, 9);
  hull.lineTo(3.6, 19);
  hull.lineTo(-3.6, 19);
  hull.lineTo(-4.2, 9);
  hull.cubicTo(-4.2, 6, -3, 2.5, -0.8, 0);
  painter.setBrush(kRocketBody);
  painter.drawPath(hull);
  painter.save();
  // Clipping to the hull gives the red nose the hull's curve, although it is filled as a plain
  // rectangle down to y = 4.5. The restore removes the clip again before the nozzle is drawn.
  painter.setClipPath(hull);
  painter.fillRect(QRectF(-5, -1, 10, 5.5), kRocketRed);
  painter.restore();
  painter.setBrush(Qt::NoBrush);
  // The red fill has covered the inner half of the outline at the nose, so the outline is drawn a
  // second time.
  painter.drawPath(hull);
  painter.setBrush(kRocketRed);
  painter.drawRect(QRectF(-2.5, 19, 5, 1.5));
  painter.setBrush(kRocketWindow);
  painter.drawEllipse(QPointF(0, 11), 2.2, 2.2);
}

}  // namespace

void DrawRocket(QPainter& painter, bool withFlame) {
  painter.save();
  // Turned by 45 degrees, the rocket's axis runs along the cursor's diagonal.
  painter.translate(-0.3, -0.3);
  // The negative angle turns the tail from straight down to the lower right: (0, 20) lands near
  // (13.8, 13.8) after the small shift. The shift is set before the turn, so it counts in cursor
  // pixels.
  painter.rotate(-45);
  DrawUprightRocket(painter, withFlame);
  painter.restore();
}

void DrawUpArrow(QPainter& painter) {
  // Half-pixel coordinates put the one-pixel outline on pixel centres, which keeps the straight
  // edges of the shaft sharp under antialiasing.
  const QPolygonF arrow({{16.5, -0.5},
                         {24.5, 10.5},
                         {19.5, 10.5},
                         {19.5, 30.5},
                         {13.5, 30.5},
                         {13.5, 10.5},
                         {8.5, 10.5}});
  painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::white);
  painter.drawPolygon(arrow);
}
