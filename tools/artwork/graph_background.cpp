/*
 * Paints a pale watermark of an emblem, an open book and a pencil, in a true-colour and a
 * sixteen-colour form. DrawWatermark does the work for both: it derives the Inks from the page
 * colour, fills the page and calls the drawing steps, which share one unscaled coordinate system
 * and paint over what came before. The true-colour form is smoothed and can be enlarged; the other
 * is drawn with hard edges and then passed through ToPalette with the same inks.
 */
#include "graph_background.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <cmath>

#include "sixteen_colours.h"

namespace {

// Every colour of the watermark is the page colour mixed with a little of a
// full colour, so the picture stays as light as the page around it.
QRgb Tint(QRgb page, QRgb colour, double amount) {
  // An amount of 0 keeps the page colour and 1 gives the full colour. For a red of 255 mixed with
  // 150 at 0.20 the result is 255 - 21 = 234.
  const auto mix = [amount](int from, int to) {
    return static_cast<int>(std::lround(from + (to - from) * amount));
  };
  return qRgb(mix(qRed(page), qRed(colour)), mix(qGreen(page), qGreen(colour)),
              mix(qBlue(page), qBlue(colour)));
}

// All the colours follow from the page colour, so a change of page shifts the whole drawing with
// it.
struct Inks {
  explicit Inks(QRgb page)
      : page(page),
        cover(Tint(page, qRgb(150, 110, 60), 0.20)),
        sheet(Tint(page, qRgb(255, 255, 255), 0.65)),
        edge(Tint(page, qRgb(150, 110, 60), 0.30)),
        rule(Tint(page, qRgb(90, 120, 200), 0.16)),
        margin(Tint(page, qRgb(220, 80, 80), 0.20)),
        barGreen(Tint(page, qRgb(80, 170, 90), 0.20)),
        barBlue(Tint(page, qRgb(90, 130, 210), 0.18)),
        curve(Tint(page, qRgb(240, 140, 40), 0.32)),
        petal(Tint(page, qRgb(240, 120, 150), 0.16)),
        petalEdge(Tint(page, qRgb(220, 90, 120), 0.28)),
        heart(Tint(page, qRgb(230, 180, 40), 0.35)),
        ring(Tint(page, qRgb(150, 110, 60), 0.16)),
        pencil(Tint(page, qRgb(240, 160, 40), 0.30)),
        lead(Tint(page, qRgb(70, 70, 70), 0.28)) {}

  // The fifteen inks and white fill all sixteen places, so another ink would need one of them. The
  // list suits only a picture drawn on the same page colour.
  QList<QRgb> Palette() const {
    return {page,  sheet, cover,     edge,  rule, margin, barGreen, barBlue,
            curve, petal, petalEdge, heart, ring, pencil, lead,     qRgb(255, 255, 255)};
  }

  QRgb page, cover, sheet, edge, rule, margin, barGreen, barBlue, curve, petal, petalEdge, heart,
      ring, pencil, lead;
};

void DrawEmblem(QPainter& painter, const Inks& inks, QPointF centre) {
  painter.setPen(QPen(QColor(inks.ring), 4));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, 46, 46);
  painter.setPen(QPen(QColor(inks.ring), 1.5));
  painter.drawEllipse(centre, 39, 39);
  for (int i = 0; i < 5; ++i) {
    // Without the save and restore, the shift and the turn would add up from petal to petal. Five
    // turns of 72 degrees close the circle.
    painter.save();
    painter.translate(centre);
    painter.rotate(i * 72.0);
    QPainterPath petal;
    // The petal points straight up from the centre: two tips at -34 with a notch at -29 between
    // them. Its base at -4 is later covered by the disc of radius 6.
    petal.moveTo(0, -4);
    petal.cubicTo(-16, -12, -14, -30, -4, -34);
    petal.lineTo(0, -29);
    petal.lineTo(4, -34);
    petal.cubicTo(14, -30, 16, -12, 0, -4);
    painter.setPen(QPen(QColor(inks.petalEdge), 1.2));
    painter.setBrush(QColor(inks.petal));
    painter.drawPath(petal);
    painter.restore();
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(inks.heart));
  painter.drawEllipse(centre, 6, 6);
}

// One page of the open book, from its outer edge to the spine.
QPainterPath PagePath(double spineX, double outerX, double top, double bottom) {
  // The page edge ends this much lower at the spine than at its outer side. Only the midpoint of
  // the two x values is used, so the same path serves a left and a right page.
  const double sag = 12;
  QPainterPath page;
  page.moveTo(outerX, top);
  page.quadTo((outerX + spineX) / 2, top - 8, spineX, top + sag);
  page.lineTo(spineX, bottom + sag);
  page.quadTo((outerX + spineX) / 2, bottom - 8, outerX, bottom);
  page.closeSubpath();
  return page;
}

// The lines across a page dip towards the spine as its edges do.
double PageLineY(double spineX, double outerX, double x, double y) {
  // The drop grows evenly from 0 at the outer edge to 12 at the spine, and the 12 has to match
  // `sag` in PagePath. With the spine at 183.5 and the outer edge at 33.5, a line at y 168 runs
  // from 168.8 at x 43.5 to 179.2 at x 173.5. The two edges must differ, or this divides by zero.
  return y + 12 * (1 - std::abs(x - spineX) / std::abs(outerX - spineX));
}

// Suits a page left of the spine, since the insets are added to `outerX` and taken from `spineX`.
void DrawRegisterPage(QPainter& painter, const Inks& inks, double spineX, double outerX) {
  painter.setPen(QPen(QColor(inks.rule), 1));
  // Steps of 14 give ten lines, the last at 294.
  for (double y = 168; y <= 296; y += 14) {
    painter.drawLine(QPointF(outerX + 10, PageLineY(spineX, outerX, outerX + 10, y)),
                     QPointF(spineX - 10, PageLineY(spineX, outerX, spineX - 10, y)));
  }
  for (double x : {outerX + 46, outerX + 90, outerX + 114}) {
    painter.drawLine(QPointF(x, PageLineY(spineX, outerX, x, 160)),
                     QPointF(x, PageLineY(spineX, outerX, x, 298)));
  }
  painter.setPen(QPen(QColor(inks.margin), 1));
  painter.drawLine(QPointF(outerX + 30, PageLineY(spineX, outerX, outerX + 30, 150)),
                   QPointF(outerX + 30, PageLineY(spineX, outerX, outerX + 30, 306)));
}

void DrawHistogramPage(QPainter& painter, const Inks& inks, double spineX, double outerX) {
  const std::array<double, 9> heights = {12, 26, 48, 76, 96, 80, 52, 28, 12};
  const double barWidth = 11;
  // Here the page lies right of the spine. Nine bars of 11 with gaps of 3 take 123, so they end
  // 137 from the spine, inside the page's 150 and just short of the base line's end.
  const double firstX = spineX + 14;
  QPainterPath curve;
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < static_cast<int>(heights.size()); ++i) {
    const double x = firstX + i * (barWidth + 3);
    // Each bar stands on the sloping base line at its own middle, so the row of bars rises towards
    // the outer edge with the page.
    const double base = PageLineY(spineX, outerX, x + barWidth / 2, 288);
    painter.setBrush(QColor(i % 2 == 0 ? inks.barGreen : inks.barBlue));
    painter.drawRect(QRectF(x, base - heights[i], barWidth, heights[i]));
    const QPointF top(x + barWidth / 2, base - heights[i] - 8);
    if (i == 0) {
      curve.moveTo(top);
    } else {
      curve.lineTo(top);
    }
  }
  painter.setPen(QPen(QColor(inks.curve), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // The last bar's brush is still set, and drawPath would fill the open curve with it. The curve
  // is gathered in the loop but stroked here so that it lies over all the bars.
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(curve);
  painter.setPen(QPen(QColor(inks.rule), 1));
  painter.drawLine(QPointF(spineX + 10, PageLineY(spineX, outerX, spineX + 10, 289)),
                   QPointF(outerX - 10, PageLineY(spineX, outerX, outerX - 10, 289)));
}

void DrawGradeBook(QPainter& painter, const Inks& inks, double spineX) {
  const double half = 150;
  const double top = 140;
  const double bottom = 304;
  painter.setPen(QPen(QColor(inks.edge), 1.5));
  painter.setBrush(QColor(inks.cover));
  // The cover reaches 7 further out and 9 further down than the sheets, so a rim of it stays
  // visible once they are painted on top.
  painter.drawPath(PagePath(spineX, spineX - half - 7, top + 6, bottom + 9));
  painter.drawPath(PagePath(spineX, spineX + half + 7, top + 6, bottom + 9));
  painter.setBrush(QColor(inks.sheet));
  painter.drawPath(PagePath(spineX, spineX - half, top, bottom));
  painter.drawPath(PagePath(spineX, spineX + half, top, bottom));
  DrawRegisterPage(painter, inks, spineX, spineX - half);
  DrawHistogramPage(painter, inks, spineX, spineX + half);
  // Both page drawings leave their own pen behind, so the edge pen is set again for the spine.
  painter.setPen(QPen(QColor(inks.edge), 1.5));
  painter.drawLine(QPointF(spineX, top + 12), QPointF(spineX, bottom + 12));
}

void DrawLyingPencil(QPainter& painter, const Inks& inks, QPointF tip) {
  painter.save();
  painter.translate(tip);
  // The pencil is drawn along the x axis with its tip at the origin. A negative angle turns
  // anticlockwise in Qt, so the far end rises to the right of the tip.
  painter.rotate(-28);
  painter.setPen(QPen(QColor(inks.edge), 1));
  painter.setBrush(QColor(inks.pencil));
  painter.drawRect(QRectF(16, -5, 82, 10));
  painter.setBrush(QColor(inks.petal));
  painter.drawRect(QRectF(98, -5, 11, 10));
  painter.setBrush(QColor(inks.cover));
  painter.drawPolygon(QPolygonF({{0, 0}, {16, -5}, {16, 5}}));
  painter.setBrush(QColor(inks.lead));
  // The lead comes after the cone because it covers the cone's point; its sides have nearly the
  // same slope.
  painter.drawPolygon(QPolygonF({{0, 0}, {5, -1.6}, {5, 1.6}}));
  painter.restore();
}

QImage DrawWatermark(QSize size, QRgb page, bool smooth, int scale = 1) {
  const Inks inks(page);
  // Pixels and painter are scaled alike, so the coordinates below hold at any scale: 367 x 372 at
  // scale 2 becomes 734 x 744 pixels with the same drawing.
  QImage picture(size * scale, QImage::Format_RGB32);
  picture.fill(page);
  QPainter painter(&picture);
  // Without smoothing no blended edge colours arise, which leaves the plain inks for a small
  // palette.
  painter.setRenderHint(QPainter::Antialiasing, smooth);
  painter.scale(scale, scale);
  // Taken from the unscaled width, as the painter already scales. Heights are fixed numbers, so a
  // taller picture just gains empty page at the bottom.
  const double middle = size.width() / 2.0;
  DrawEmblem(painter, inks, {middle, 74});
  DrawGradeBook(painter, inks, middle);
  // The pencil lies beside the emblem: the rows below the book are where the
  // graph draws its tick marks and labels.
  DrawLyingPencil(painter, inks, {middle + 62, 118});
  return picture;
}

}  // namespace

QImage DrawTrueColourBackground(int scale) {
  return DrawWatermark({367, 372}, qRgb(255, 255, 210), true, scale)
      .convertToFormat(QImage::Format_RGB888);
}

QImage DrawSixteenColourBackground() {
  // One page colour serves both the drawing and the palette; with two different ones the inks
  // painted would not be those in the list.
  const QRgb page = qRgb(255, 255, 228);
  return ToPalette(DrawWatermark({372, 370}, page, false), Inks(page).Palette());
}
