/*
 * Draws three example spreadsheets with fixed texts and marks them up in colour. Tints go down
 * before DrawGrid, whose rules and texts must lie on top of them; red frames follow after it. The
 * marks get their places from CellRect with the same layout that DrawGrid receives, so they stay
 * on their cells when a width or height changes.
 */
#include "help_pictures.h"

#include <QPainter>
#include <utility>

#include "spreadsheet_grid.h"

namespace {

const QColor kPage(255, 255, 255);
const QColor kInk(32, 36, 48);
const QColor kMark(214, 40, 40);
const QColor kTitleTint(238, 238, 238);
const QColor kHeaderTint(222, 234, 250);
const QColor kFullMarkTint(255, 240, 200);
const QColor kClassTint(222, 244, 222);
const QColor kStudentTint(255, 255, 255);
const QColor kEndTint(246, 226, 236);
const QColor kResultTint(255, 248, 214);

QImage Canvas(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(kPage);
  return image;
}

void Label(QPainter& painter, QRect box, const QColor& fill, const QString& text) {
  painter.setPen(QPen(kInk.lighter(180), 1));
  painter.setBrush(fill);
  // drawRect with a one-pixel pen covers one pixel more than the rectangle's size, so the box is
  // shrunk by one to keep its border inside.
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  painter.setPen(kInk);
  painter.setFont(HelpFont(12));
  painter.drawText(box.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
}

}  // namespace

QImage DrawSheetLayoutPicture() {
  QImage image = Canvas(520, 232);
  QPainter painter(&image);
  const TGridLayout grid{QPoint(8, 8), {64, 64, 64, 64}, 10, 20};
  // These entries match the rows given to DrawGrid below by position alone. Inserting a row means
  // changing both lists, the layout's row count and the loop's limit together.
  const std::pair<QColor, QString> kinds[] = {
      {kTitleTint, "表題の行（何行でも）"},
      {kHeaderTint, "見出しの行（「無効」は足さない）"},
      {kFullMarkTint, "満点の行"},
      {kClassTint, "クラスの行（半角数字なし）"},
      {kStudentTint, "生徒の行（点数で始まる）"},
      {kStudentTint, "欠席：評価なし"},
      {kClassTint, "クラスの行"},
      {kStudentTint, "生徒の行"},
      {kStudentTint, "生徒の行"},
      {kEndTint, "終了の行（なくてもよい）"},
  };
  for (int row = 0; row < 10; ++row) {
    TintCells(painter, grid, QRect(0, row, 4, 1), kinds[row].first);
    const QRect cell = CellRect(grid, 0, row);
    // One pixel less than the row's height keeps neighbouring labels apart.
    Label(painter, QRect(cell.left() + 4 * 64 + 14, cell.top() + 1, 230, 19), kinds[row].first,
          kinds[row].second);
  }
  DrawGrid(painter, grid,
           {{"二学期 成績一覧"},
            {"中間", "期末", "評価", "無効"},
            {"50", "50", "", ""},
            {"１年Ａ組"},
            {"40", "45", "", "青木"},
            {"30", "欠", "", "石田"},
            {"１年Ｂ組"},
            {"50", "48", "", "上野"},
            {"28", "33", "", "江口"},
            {"終了"}});
  return image;
}

QImage DrawPasteBackPicture() {
  QImage image = Canvas(708, 268);
  QPainter painter(&image);
  TGridLayout grid{QPoint(8, 8), {56, 44, 44, 44, 14}, 10, 20};
  // Adds the result's ten columns to the sheet's four and the narrow gap. Those with c = 0, 1, 8
  // and 9 are 56 wide, the other six 40: 4 * 56 + 6 * 40 = 464, so the block runs from x = 236 to
  // 700 and leaves 8 pixels of the canvas free.
  for (int c = 0; c < 10; ++c) grid.columnWidths.push_back(c < 2 || c > 7 ? 56 : 40);
  TintCells(painter, grid, QRect(5, 0, 10, 10), kResultTint);
  // The results are typed in, not calculated, and have to agree by hand. 40 and 45 give 85 and
  // level 4; the absent student has no level, so the first class has sum 4 and average 4.0. With
  // the second class's 5 the last row shows 9 and, over two levels, 4.5.
  DrawGrid(painter, grid,
           {{"二学期 成績"},
            {"中間", "期末", "評価", "", "", "素点合計", "評価"},
            {"50", "50", "", "", "", "100", "5 段階", "5", "4", "3", "2", "1", "なし", "評価合計",
             "評価平均"},
            {"Ａ組", "", "", "", "", "---", "---"},
            {"40", "45", "", "", "", "85", "4"},
            {"30", "欠", "", "", "", "'(30)", "なし", "0", "1", "0", "0", "0", "1", "4", "4.0"},
            {"Ｂ組", "", "", "", "", "---", "---"},
            {"50", "48", "", "", "", "98", "5", "1", "0", "0", "0", "0", "0", "5", "5.0"},
            {"終了", "", "", "", "", "", "階級値", "100", "89", "79", "69", "59"},
            {"", "", "", "", "", "", "人数", "1", "1", "0", "0", "0", "1", "9", "4.5"}});
  painter.setPen(QPen(kMark, 3));
  painter.setBrush(Qt::NoBrush);
  // Column 5, row 0 is cell F1. The frame follows the grid so that no rule crosses it.
  painter.drawRect(CellRect(grid, 5, 0).adjusted(1, 1, -1, -1));
  const QRect block = CellRect(grid, 5, 0, 10, 10);
  painter.setPen(QPen(kMark, 1.5));
  // bottom() is the block's last pixel row, 227 here, so the measuring line lies at 241 and its
  // caption ends at 264, above the canvas edge at 268.
  const int y = block.bottom() + 14;
  painter.drawLine(block.left(), y, block.right(), y);
  painter.drawLine(block.left(), y - 5, block.left(), y + 5);
  painter.drawLine(block.right(), y - 5, block.right(), y + 5);
  painter.setFont(HelpFont(12));
  painter.drawText(QRect(block.left(), y + 4, block.width(), 20), Qt::AlignCenter,
                   "5 段階では 10 列（10 段階では 15 列）を使います");
  painter.drawText(QRect(8, y + 4, block.left() - 16, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   "赤枠のセルに貼り付け");
  return image;
}

QImage DrawImportErrorPicture() {
  QImage image = Canvas(520, 200);
  QPainter painter(&image);
  const TGridLayout grid{QPoint(8, 8), {64, 64, 64}, 6, 20};
  DrawGrid(painter, grid,
           {{"二学期 成績"},
            {"中間", "期末", "無効"},
            {"50", "50", ""},
            {"１年Ａ組"},
            {"40", "45", "青木"},
            {"30", "55", "石田"}});
  const QRect wrong = CellRect(grid, 1, 5);
  painter.setPen(QPen(kMark, 3));
  // The brush is still the painter's default, none, because DrawGrid fills with fillRect alone.
  // With a brush set, this rectangle would cover the 55.
  painter.drawRect(wrong.adjusted(1, 1, -1, -1));
  const QRect box(16, 150, 488, 40);
  painter.setPen(QPen(kInk.lighter(160), 1));
  painter.setBrush(QColor(250, 250, 250));
  painter.drawRect(box);
  painter.setPen(kInk);
  painter.setFont(HelpFont(13));
  painter.drawText(box, Qt::AlignCenter, "　2 クラス目の 2 番に、満点を越える点数が入っています。");
  painter.setPen(QPen(kMark, 1.5));
  painter.drawLine(wrong.center().x(), wrong.bottom() + 2, wrong.center().x(), box.top());
  painter.setFont(HelpFont(12));
  painter.drawText(QRect(wrong.right() + 80, wrong.top() - 40, 240, 60),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                   "満点 50 の列に 55：\nクラスの行の次が 1 番、石田さんは 2 番");
  return image;
}
