/*
 * Paints small pictures of a spreadsheet, each with a caption below the cells. The public
 * functions differ in their data alone: they hand row texts, a block of cells to frame and a
 * caption to Draw. Draw sizes the canvas from the number of rows, then lays down tint, grid,
 * outline and caption in that order.
 */
#include "checklist_pictures.h"

#include <QPainter>

#include "spreadsheet_grid.h"

namespace {

const QColor kInk(32, 36, 48);
const QColor kMark(214, 40, 40);
const QColor kSelection(60, 120, 210);
const QColor kSelectionTint(226, 236, 250);
constexpr int kCaptionHeight = 26;

// Columns: two tests, the total, number and name; all pictures share them.
const TGridLayout kLayout{QPoint(8, 8), {48, 48, 56, 44, 64}, 0, 20};

// Works on a copy, so the shared columns stay the same while the row count follows the picture.
TGridLayout Layout(int rows) {
  TGridLayout layout = kLayout;
  layout.rowCount = rows;
  return layout;
}

QImage Canvas(const TGridLayout& layout) {
  const QRect cells =
      CellRect(layout, 0, 0, static_cast<int>(layout.columnWidths.size()), layout.rowCount);
  // QRect::right() and bottom() name the last pixel inside, not the one after it. The caption
  // strip starts 8 below the last cell pixel and takes up the bottom of the image, where Caption
  // looks for it.
  QImage image(cells.right() + 10, cells.bottom() + 8 + kCaptionHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

void Frame(QPainter& painter, const TGridLayout& layout, int column, int row, int columns = 1) {
  painter.setPen(QPen(kMark, 2.5));
  painter.setBrush(Qt::NoBrush);
  // The pen is centred on the rectangle's line, so the inset keeps more of the red stroke inside
  // the framed cells.
  painter.drawRect(CellRect(layout, column, row, columns).adjusted(1, 1, -1, -1));
}

void Caption(QPainter& painter, const QImage& image, const QString& text) {
  painter.setPen(kInk);
  painter.setFont(HelpFont(12));
  painter.drawText(QRect(8, image.height() - kCaptionHeight, image.width() - 16, kCaptionHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, text);
}

const QStringList kHeader{"中間", "期末", "無効", "無効", "無効"};
const QStringList kFullMarks{"50", "50"};
const QStringList kClassA{"１年Ａ組"};
const QStringList kAoki{"40", "45", "85", "1", "青木"};
const QStringList kIshida{"30", "38", "68", "2", "石田"};
const QStringList kEnd{"終了"};

// One picture: the rows, the cells framed in red (or, for a selection, the
// whole block outlined in blue) and the caption.
struct TChecklistPicture {
  TGridRows rows;
  QRect framed;  // columns x rows of cells; empty for a selection
  QString caption;
};

QImage Draw(const TChecklistPicture& picture) {
  const TGridLayout layout = Layout(static_cast<int>(picture.rows.size()));
  QImage image = Canvas(layout);
  QPainter painter(&image);
  const QRect block(0, 0, static_cast<int>(layout.columnWidths.size()), layout.rowCount);
  // The tint goes under the grid so that lines and text stay visible on it; the blue outline
  // follows after the grid for the same reason.
  if (picture.framed.isEmpty()) TintCells(painter, layout, block, kSelectionTint);
  DrawGrid(painter, layout, picture.rows);
  if (picture.framed.isEmpty()) {
    painter.setPen(QPen(kSelection, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(CellRect(layout, 0, 0, block.width(), block.height()).adjusted(1, 1, -1, -1));
  } else {
    // The height of `framed` is not passed on, yet it must be at least 1: a QRect without height
    // is empty and would be drawn as a selection.
    Frame(painter, layout, picture.framed.left(), picture.framed.top(), picture.framed.width());
  }
  Caption(painter, image, picture.caption);
  return image;
}

}  // namespace

QImage DrawTotalsColumnPicture() {
  return Draw({{kHeader, kFullMarks, kAoki, kIshida},
               QRect(2, 0, 1, 1),
               "合計の列の見出しは「合計」でなく「無効」"});
}

QImage DrawClassRowPicture() {
  return Draw({{kHeader, kFullMarks, kClassA, kAoki, kIshida},
               QRect(0, 2, 5, 1),
               "クラスの行には数字を入れない（合計の式の 0 も）"});
}

QImage DrawNamesAfterScoresPicture() {
  // Columns and rows count from 0, so this frames two cells of the third row: the number in column
  // 3 and the name in column 4.
  return Draw(
      {{kHeader, kFullMarks, kAoki}, QRect(3, 2, 2, 1), "番号と氏名は点数の後ろの「無効」の列へ"});
}

QImage DrawStackedClassesPicture() {
  return Draw({{kHeader,
                kFullMarks,
                kClassA,
                kAoki,
                kIshida,
                {"１年Ｂ組"},
                {"50", "48", "98", "1", "上野"},
                kEnd},
               QRect(),
               "クラスは順に縦に並べ、一度に選んでコピー"});
}

QImage DrawEndRowPicture() {
  return Draw(
      {{kHeader, kFullMarks, kClassA, kAoki, kEnd}, QRect(0, 4, 1, 1), "最後の生徒の下に「終了」"});
}
