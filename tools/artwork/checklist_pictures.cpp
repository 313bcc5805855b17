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

TGridLayout Layout(int rows) {
  TGridLayout layout = kLayout;
  layout.rowCount = rows;
  return layout;
}

QImage Canvas(const TGridLayout& layout) {
  const QRect cells =
      CellRect(layout, 0, 0, static_cast<int>(layout.columnWidths.size()), layout.rowCount);
  QImage image(cells.right() + 10, cells.bottom() + 8 + kCaptionHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

void Frame(QPainter& painter, const TGridLayout& layout, int column, int row, int columns = 1) {
  painter.setPen(QPen(kMark, 2.5));
  painter.setBrush(Qt::NoBrush);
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

}  // namespace

QImage DrawTotalsColumnPicture() {
  const TGridLayout layout = Layout(4);
  QImage image = Canvas(layout);
  QPainter painter(&image);
  DrawGrid(painter, layout,
           {kHeader, kFullMarks, {"40", "45", "85", "1", "青木"}, {"30", "38", "68", "2", "石田"}});
  Frame(painter, layout, 2, 0);
  Caption(painter, image, "合計の列の見出しは「合計」でなく「無効」");
  return image;
}

QImage DrawClassRowPicture() {
  const TGridLayout layout = Layout(5);
  QImage image = Canvas(layout);
  QPainter painter(&image);
  DrawGrid(painter, layout,
           {kHeader,
            kFullMarks,
            {"１年Ａ組"},
            {"40", "45", "85", "1", "青木"},
            {"30", "38", "68", "2", "石田"}});
  Frame(painter, layout, 0, 2, 5);
  Caption(painter, image, "クラスの行には数字を入れない（合計の式の 0 も）");
  return image;
}

QImage DrawNamesAfterScoresPicture() {
  const TGridLayout layout = Layout(3);
  QImage image = Canvas(layout);
  QPainter painter(&image);
  DrawGrid(painter, layout, {kHeader, kFullMarks, {"40", "45", "85", "1", "青木"}});
  Frame(painter, layout, 3, 2, 2);
  Caption(painter, image, "番号と氏名は点数の後ろの「無効」の列へ");
  return image;
}

QImage DrawStackedClassesPicture() {
  const TGridLayout layout = Layout(8);
  QImage image = Canvas(layout);
  QPainter painter(&image);
  TintCells(painter, layout, QRect(0, 0, 5, 8), kSelectionTint);
  DrawGrid(painter, layout,
           {kHeader,
            kFullMarks,
            {"１年Ａ組"},
            {"40", "45", "85", "1", "青木"},
            {"30", "38", "68", "2", "石田"},
            {"１年Ｂ組"},
            {"50", "48", "98", "1", "上野"},
            {"終了"}});
  painter.setPen(QPen(kSelection, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(CellRect(layout, 0, 0, 5, 8).adjusted(1, 1, -1, -1));
  Caption(painter, image, "クラスは順に縦に並べ、一度に選んでコピー");
  return image;
}

QImage DrawEndRowPicture() {
  const TGridLayout layout = Layout(5);
  QImage image = Canvas(layout);
  QPainter painter(&image);
  DrawGrid(painter, layout,
           {kHeader, kFullMarks, {"１年Ａ組"}, {"40", "45", "85", "1", "青木"}, {"終了"}});
  Frame(painter, layout, 0, 4);
  Caption(painter, image, "最後の生徒の下に「終了」");
  return image;
}
