/*
 * Paints small pictures on a white ground, taking the logo unchanged from DrawMakerLogo and
 * placing the program's icon in the banner. The banner and the mark are drawn here with
 * antialiasing, which smooths their rounded shapes.
 */
#include "support_pictures.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>

#include "maker_logo.h"
#include "program_icons.h"

namespace {

const QColor kPage(255, 255, 255);
const QColor kInk(40, 58, 96);
const QColor kBand(232, 240, 250);
const QColor kBandEdge(150, 170, 205);
const QColor kMarkBlue(52, 96, 180);

QFont Gothic(int pixels, bool bold) {
  QFont font("IPAGothic");
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

}  // namespace

QImage DrawSupportLogo() { return DrawMakerLogo(); }

QImage DrawSoftwareBanner() {
  QImage banner(320, 72, QImage::Format_RGB32);
  banner.fill(kPage);
  QPainter painter(&banner);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient band(0, 0, 0, 72);
  band.setColorAt(0, kPage);
  band.setColorAt(1, kBand);
  painter.setPen(QPen(kBandEdge, 1));
  painter.setBrush(band);
  // The half-pixel offset makes the one-pixel outline cover whole pixels, and 319 x 71 keeps it
  // inside the picture.
  painter.drawRoundedRect(QRectF(0.5, 0.5, 319, 71), 8, 8);
  // (72 - 48) / 2 = 12 centres the icon in height, and the texts begin at 12 + 48 + 12 = 72.
  painter.drawImage(QPoint(12, 12), DrawProgramIcon(48));
  painter.setPen(kInk);
  painter.setFont(Gothic(24, true));
  painter.drawText(QRect(72, 8, 240, 32), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("ノクサ for Win32"));
  painter.setFont(Gothic(13, false));
  painter.drawText(QRect(72, 40, 240, 22), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("１０／５段階成績処理システム"));
  return banner;
}

QImage DrawSupportMark() {
  QImage mark(20, 20, QImage::Format_RGB32);
  mark.fill(kPage);
  QPainter painter(&mark);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kMarkBlue);
  painter.drawEllipse(QRectF(1, 1, 18, 18));
  painter.setPen(kPage);
  QFont font("Liberation Sans");
  font.setPixelSize(14);
  font.setBold(true);
  painter.setFont(font);
  // Text and disc share one 18 x 18 box, so the question mark sits in the disc's middle.
  painter.drawText(QRect(1, 1, 18, 18), Qt::AlignCenter, QStringLiteral("?"));
  return mark;
}
