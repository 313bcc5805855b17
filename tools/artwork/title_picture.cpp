/*
 * Composes a classroom scene from back to front and reduces it to sixteen colours. A plain painter
 * draws the chalkboard on the wall, DrawInChalk then adds the wipes, writing and sketches to the
 * picture itself, and a second plain painter sets the desk and the things on it in front. The
 * chalk drawings use white strokes, while their chalk colours are handed to DrawInChalk. Heights
 * on the desk are tied to kDeskTop or to fixed rows just above it, so moving the desk means moving
 * those too.
 */
#include "title_picture.h"

#include <QFont>
#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <numbers>

#include "chalk.h"
#include "sixteen_colours.h"

namespace {

constexpr int kWidth = 551;
constexpr int kHeight = 338;

const QRgb kBoard = qRgb(24, 52, 40);
const QRgb kBoardWorn = qRgb(46, 86, 64);
const QRgb kChalk = qRgb(240, 240, 226);
const QRgb kChalkYellow = qRgb(250, 224, 120);
const QRgb kWall = qRgb(255, 255, 210);
const QRgb kPaper = qRgb(255, 255, 255);
const QRgb kShadow = qRgb(226, 214, 168);
const QRgb kWoodDark = qRgb(96, 56, 28);
const QRgb kWood = qRgb(160, 100, 50);
const QRgb kWoodLight = qRgb(214, 162, 98);
const QRgb kInk = qRgb(38, 34, 32);
const QRgb kRed = qRgb(208, 62, 54);
const QRgb kBlue = qRgb(58, 98, 188);
const QRgb kGreen = qRgb(86, 160, 78);
const QRgb kOrange = qRgb(244, 172, 52);
const QRgb kSteel = qRgb(164, 170, 180);

// The sixteen places are full. A colour used in the drawing but not listed here would end up as
// its nearest neighbour in ToPalette.
const QList<QRgb> kPalette = {kBoard,  kBoardWorn, kChalk,  kChalkYellow, kWall, kPaper,
                              kShadow, kWoodDark,  kWood,   kWoodLight,   kInk,  kRed,
                              kBlue,   kGreen,     kOrange, kSteel};

const QRect kBoardFrame(10, 8, 531, 174);
const QRect kBoardFace = kBoardFrame.adjusted(8, 8, -8, -8);
constexpr int kDeskTop = 250;

void Box(QPainter& painter, const QRect& rect, QRgb fill, QRgb edge) {
  painter.setPen(QColor(edge));
  painter.setBrush(QColor(fill));
  // The one-pixel outline adds a pixel to the width and height, so the rectangle is shrunk by one
  // and the box covers exactly `rect`. That lets boxes be stacked edge to edge. The pen and brush
  // stay changed for the caller.
  painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

QFont GothicFont(int pixels) {
  QFont font("IPAGothic");
  font.setPixelSize(pixels);
  return font;
}

void DrawChalkboard(QPainter& painter) {
  Box(painter, kBoardFrame, kWood, kWoodDark);
  painter.setPen(QColor(kWoodLight));
  painter.drawLine(kBoardFrame.left() + 1, kBoardFrame.top() + 1, kBoardFrame.right() - 1,
                   kBoardFrame.top() + 1);
  Box(painter, kBoardFace, kBoard, kWoodDark);
  // The tray starts on row 180 and so covers the frame's last two rows, 180 and 181.
  const QRect tray(28, kBoardFrame.bottom() - 1, 495, 7);
  Box(painter, tray, kWoodLight, kWoodDark);
  painter.fillRect(tray.left() + 2, tray.bottom() + 1, tray.width() - 4, 2, QColor(kShadow));
  // Things on the tray are placed by their height above its top: 3 for the chalks and 7 for the
  // eraser, so they rest on it without a gap.
  painter.fillRect(QRect(400, tray.top() - 3, 22, 3), QColor(kChalk));
  painter.fillRect(QRect(430, tray.top() - 3, 14, 3), QColor(kChalkYellow));
  Box(painter, QRect(462, tray.top() - 7, 34, 7), kBlue, kInk);
  painter.fillRect(QRect(463, tray.top() - 3, 32, 2), QColor(kSteel));
}

// Old wipes of the eraser, well away from the greeting at the top left.
void DrawEraserWipes(QImage& picture) {
  DrawInChalk(picture, {kBoardWorn, kBoardWorn}, 7, [](QPainter& painter) {
    painter.setPen(QPen(QColor(255, 255, 255, 90), 9, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    // QPainter counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
    // This arc starts at 20 degrees and spans 120, which gives the upper curve of its ellipse.
    painter.drawArc(QRect(300, 28, 230, 80), 20 * 16, 120 * 16);
    painter.drawArc(QRect(40, 128, 260, 70), 40 * 16, 90 * 16);
  });
}

void DrawBoardTitle(QPainter& painter) {
  QPainterPath name;
  const QFont nameFont = GothicFont(78);
  name.addText(0, 0, nameFont, QStringLiteral("ノクサ"));
  const QRectF nameBox = name.boundingRect();
  // The text is laid out at the origin first, and its measured outline is then moved to centre on
  // 275, 96. The place therefore does not depend on the font's own margins or baseline.
  name.translate(275 - nameBox.center().x(), 96 - nameBox.center().y());
  // A pen of 5 around the filled letters thickens them by 2.5 on either side.
  painter.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::white);
  painter.drawPath(name);
  painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  QPainterPath underline;
  underline.moveTo(160, 141);
  underline.cubicTo(230, 135, 320, 145, 392, 137);
  painter.drawPath(underline);
}

void DrawBoardSubtitle(QPainter& painter) {
  QPainterPath subtitle;
  subtitle.addText(0, 0, GothicFont(21), QStringLiteral("１０／５段階成績処理システム"));
  const QRectF box = subtitle.boundingRect();
  // Centred on the same 275 as the name, and below its underline, which runs between about y = 135
  // and 145.
  subtitle.translate(275 - box.center().x(), 158 - box.center().y());
  painter.setPen(QPen(Qt::white, 0.8));
  painter.setBrush(Qt::white);
  painter.drawPath(subtitle);
}

// A chalk histogram at the left of the board, the program's subject.
void DrawBoardHistogram(QPainter& painter) {
  painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(36, 150, 112, 150);
  painter.drawLine(38, 152, 38, 84);
  const std::array<int, 6> heights = {10, 24, 44, 52, 30, 14};
  painter.setPen(QPen(Qt::white, 1.6));
  for (int i = 0; i < static_cast<int>(heights.size()); ++i) {
    // Bars stand on the base line at 150, so the tallest, 52, starts at 98, below the axis top at
    // 84. A step of 11 and a width of 8 leave 3 between them.
    painter.drawRect(QRectF(44 + i * 11, 150 - heights[i], 8, heights[i]));
  }
}

// The flower that teachers draw on a good piece of work.
void DrawFlowerMark(QPainter& painter) {
  const QPointF centre(478, 96);
  painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  QPainterPath spiral;
  for (int step = 0; step <= 60; ++step) {
    const double turn = step / 60.0 * 2.6 * 2 * std::numbers::pi;
    // Over 60 steps the line makes 2.6 turns while its radius grows from 2 to 2 + 60 * 0.34 =
    // 22.4. The short straight pieces pass for a curve.
    const double radius = 2 + step * 0.34;
    const QPointF point = centre + QPointF(std::cos(turn) * radius, std::sin(turn) * radius);
    if (step == 0) {
      spiral.moveTo(point);
    } else {
      spiral.lineTo(point);
    }
  }
  painter.drawPath(spiral);
  for (int petal = 0; petal < 8; ++petal) {
    painter.save();
    painter.translate(centre);
    painter.rotate(petal * 45.0);
    // The upper half of an ellipse, open towards the centre: its ends lie 32 out and its top 42
    // out, clear of the spiral's 22.4. Eight turns of 45 degrees complete the ring.
    painter.drawArc(QRectF(-9, -42, 18, 20), 0, 180 * 16);
    painter.restore();
  }
}

void DrawStars(QPainter& painter) {
  painter.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
  for (const QPointF& star : {QPointF(408, 40), QPointF(522, 150), QPointF(136, 96)}) {
    // Four crossing strokes make a star: the upright and level ones reach 5 from the middle, the
    // slanted ones 3 each way.
    painter.drawLine(star + QPointF(-5, 0), star + QPointF(5, 0));
    painter.drawLine(star + QPointF(0, -5), star + QPointF(0, 5));
    painter.drawLine(star + QPointF(-3, -3), star + QPointF(3, 3));
    painter.drawLine(star + QPointF(-3, 3), star + QPointF(3, -3));
  }
}

void DrawDesk(QPainter& painter) {
  // The desk is built in bands: 9 light rows for the top, 2 dark ones for its edge, and the front
  // from row 261 to the picture's bottom, which is 338 - 250 - 11 = 77 rows.
  painter.fillRect(QRect(0, kDeskTop, kWidth, 9), QColor(kWoodLight));
  painter.fillRect(QRect(0, kDeskTop + 9, kWidth, 2), QColor(kWoodDark));
  painter.fillRect(QRect(0, kDeskTop + 11, kWidth, kHeight - kDeskTop - 11), QColor(kWood));
  painter.setPen(QColor(kWoodDark));
  painter.drawLine(0, kDeskTop, kWidth, kDeskTop);
  for (const QRect& drawer : {QRect(36, 276, 214, 44), QRect(301, 276, 214, 44)}) {
    // Box leaves its own pen and brush behind, so the highlight and the handle set theirs again
    // for each drawer.
    Box(painter, drawer, kWood, kWoodDark);
    painter.setPen(QColor(kWoodLight));
    painter.drawLine(drawer.left() + 1, drawer.bottom() - 1, drawer.right() - 1,
                     drawer.bottom() - 1);
    painter.setPen(QColor(kWoodDark));
    painter.setBrush(QColor(kWoodLight));
    painter.drawRoundedRect(QRect(drawer.center().x() - 16, drawer.top() + 17, 32, 8), 3, 3);
  }
  painter.setPen(QColor(kWoodDark));
  painter.drawLine(268, kDeskTop + 11, 268, kHeight);
  painter.drawLine(283, kDeskTop + 11, 283, kHeight);
}

// A score sheet on a clipboard, with its histogram and two level boundaries.
void DrawScoreClipboard(QPainter& painter) {
  // The added 1 takes the board down to row 250, over the desk's dark top line, so it stands on
  // the desk with no gap. This needs the desk to be drawn already.
  Box(painter, QRect(26, 194, 128, kDeskTop - 194 + 1), kWood, kWoodDark);
  Box(painter, QRect(34, 203, 112, 44), kPaper, kShadow);
  Box(painter, QRect(72, 189, 36, 10), kSteel, kInk);
  const std::array<int, 8> heights = {4, 9, 17, 26, 31, 22, 13, 6};
  for (int i = 0; i < static_cast<int>(heights.size()); ++i) {
    painter.fillRect(QRect(42 + i * 12, 242 - heights[i], 9, heights[i]),
                     QColor(i % 2 == 0 ? kBlue : kGreen));
  }
  painter.setPen(QColor(kInk));
  painter.drawLine(38, 242, 141, 242);
  painter.setPen(QColor(kRed));
  // The boundaries fall in the gaps between bars: bars 9 wide at a step of 12 leave columns 63 to
  // 65 free, with 64 in the middle, and likewise 111 to 113 around 112.
  painter.drawLine(64, 207, 64, 244);
  painter.drawLine(112, 207, 112, 244);
}

void DrawBooks(QPainter& painter) {
  struct Book {
    QRect spine;
    QRgb cover;
  };
  // Listed from the bottom up, with heights that join: 233 + 17 = 250 is the desk top, 218 + 15 =
  // 233 and 205 + 13 = 218. Changing one height means moving the books above it.
  const std::array<Book, 3> books = {{{QRect(166, 233, 104, 17), kRed},
                                      {QRect(173, 218, 92, 15), kBlue},
                                      {QRect(169, 205, 88, 13), kGreen}}};
  for (const Book& book : books) {
    Box(painter, book.spine, book.cover, kInk);
    // Two rows less at top and bottom keep the band off the book's outline.
    const QRect band(book.spine.left() + 9, book.spine.top() + 2, 3, book.spine.height() - 4);
    painter.fillRect(band, QColor(kOrange));
    painter.fillRect(band.translated(5, 0), QColor(kOrange));
    painter.fillRect(QRect(book.spine.right() - 22, book.spine.top() + 3, 14, 2), QColor(kPaper));
  }
  painter.setPen(QColor(kInk));
  painter.setBrush(QColor(kRed));
  // With its centre at 194 and a radius of 10 the apple reaches 204, just above the top book's
  // first row, 205.
  painter.drawEllipse(QPoint(214, 194), 10, 10);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(kPaper));
  painter.drawEllipse(QPoint(209, 190), 2, 3);
  painter.setPen(QPen(QColor(kWoodDark), 2));
  painter.drawLine(214, 185, 216, 179);
  painter.setPen(QColor(kInk));
  painter.setBrush(QColor(kGreen));
  painter.drawEllipse(QRect(217, 177, 10, 5));
}

void DrawPencil(QPainter& painter) {
  const int top = 241;
  Box(painter, QRect(352, top, 104, 8), kOrange, kInk);
  painter.setPen(QColor(kWoodLight));
  painter.drawLine(353, top + 3, 454, top + 3);
  Box(painter, QRect(336, top, 8, 8), kRed, kInk);
  // Neighbouring boxes share one column of outline: the rubber ends on 343, where this one starts,
  // and this one ends on 352, where the shaft starts. Without the overlap the dark lines would be
  // two pixels thick.
  Box(painter, QRect(343, top, 10, 8), kSteel, kInk);
  painter.setPen(QColor(kInk));
  painter.setBrush(QColor(kWoodLight));
  painter.drawPolygon(QPolygon({QPoint(455, top), QPoint(472, top + 4), QPoint(455, top + 7)}));
  painter.setBrush(QColor(kInk));
  painter.drawPolygon(QPolygon({QPoint(467, top + 3), QPoint(472, top + 4), QPoint(467, top + 5)}));
  // The shadow takes row 249, the one row between the pencil, which ends on 248, and the desk top
  // at 250.
  painter.fillRect(QRect(340, top + 8, 134, 1), QColor(kWoodDark));
}

}  // namespace

QImage DrawTitlePicture() {
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  picture.fill(kWall);
  {
    // This painter is gone before the chalk functions get the picture, since a QImage can be
    // painted by one painter at a time.
    QPainter painter(&picture);
    DrawChalkboard(painter);
  }
  // The wipes come before the writing, so that fresh chalk lies over them.
  DrawEraserWipes(picture);
  DrawInChalk(picture, {kChalk, kBoardWorn}, 1, [](QPainter& painter) {
    DrawBoardTitle(painter);
    DrawBoardHistogram(painter);
    DrawStars(painter);
  });
  // Yellow chalk needs a call of its own because the colours are given per call.
  DrawInChalk(picture, {kChalkYellow, kBoardWorn}, 2, [](QPainter& painter) {
    DrawBoardSubtitle(painter);
    DrawFlowerMark(painter);
  });
  {
    QPainter painter(&picture);
    DrawDesk(painter);
    DrawScoreClipboard(painter);
    DrawBooks(painter);
    DrawPencil(painter);
  }
  // The reduction comes last, after the painter has ended, so chalk and desk go through the same
  // palette.
  return ToPalette(picture, kPalette);
}
