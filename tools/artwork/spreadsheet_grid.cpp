/*
 * Turns a layout of column widths and a row height into pixels and paints a spreadsheet from it.
 * DrawGrid lays down the header fills, then headings, rules and cell texts in that order, so a
 * text too long for its cell runs on over the rules.
 */
#include "spreadsheet_grid.h"

#include <QFont>
#include <numeric>

namespace {

const QColor kHeaderFill(236, 238, 242);
const QColor kRule(196, 200, 208);
const QColor kText(32, 36, 48);
constexpr int kRowHeaderWidth = 26;

bool LooksNumeric(const QString& text) {
  bool number = false;
  // An empty text, "---" or "欠" does not parse as a number and is aligned left.
  text.toDouble(&number);
  return number;
}

int ColumnLeft(const TGridLayout& layout, int column) {
  // `column` may equal the number of columns, which gives the last one's right edge; a larger or
  // negative value would run outside the vector.
  return layout.origin.x() + kRowHeaderWidth +
         std::accumulate(layout.columnWidths.begin(), layout.columnWidths.begin() + column, 0);
}

}  // namespace

QFont HelpFont(int pixels, bool bold) {
  QFont font("IPAGothic");
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QRect CellRect(const TGridLayout& layout, int column, int row, int columns, int rows) {
  const int left = ColumnLeft(layout, column);
  // Row 0 lies below the strip of letters, hence row + 1, and row -1 is the strip itself. With y =
  // 8 and a height of 20 they start at 28 and 8.
  const int top = layout.origin.y() + layout.rowHeight * (row + 1);
  return QRect(left, top, ColumnLeft(layout, column + columns) - left, layout.rowHeight * rows);
}

void TintCells(QPainter& painter, const TGridLayout& layout, QRect cells, const QColor& tint) {
  painter.fillRect(CellRect(layout, cells.left(), cells.top(), cells.width(), cells.height()),
                   tint);
}

void DrawGrid(QPainter& painter, const TGridLayout& layout, const TGridRows& rows) {
  const int columns = static_cast<int>(layout.columnWidths.size());
  const QRect all = CellRect(layout, 0, 0, columns, layout.rowCount);
  const QRect letters(all.left(), layout.origin.y(), all.width(), layout.rowHeight);
  const QRect numbers(layout.origin.x(), all.top(), kRowHeaderWidth, all.height());
  // Uniting the strip with a one-pixel-high piece at the origin stretches it left over the corner
  // above the row numbers.
  painter.fillRect(letters.united(QRect(layout.origin, QSize(kRowHeaderWidth, 1))), kHeaderFill);
  painter.fillRect(numbers, kHeaderFill);
  painter.setFont(HelpFont(11));
  painter.setPen(kText);
  for (int c = 0; c < columns; ++c) {
    QRect header = CellRect(layout, c, -1);
    // One character per column: the letters reach Z at 26 columns.
    painter.drawText(header, Qt::AlignCenter, QString(QChar('A' + c)));
  }
  for (int r = 0; r < layout.rowCount; ++r) {
    painter.drawText(
        QRect(numbers.left(), all.top() + r * layout.rowHeight, kRowHeaderWidth, layout.rowHeight),
        Qt::AlignCenter, QString::number(r + 1));
  }
  painter.setPen(kRule);
  for (int c = 0; c <= columns; ++c) {
    const int x = ColumnLeft(layout, c);
    painter.drawLine(x, layout.origin.y(), x, all.bottom());
  }
  // The letters' strip and the rows need rowCount + 2 rules to close them.
  for (int r = 0; r <= layout.rowCount + 1; ++r) {
    const int y = layout.origin.y() + r * layout.rowHeight;
    painter.drawLine(layout.origin.x(), y, all.right(), y);
  }
  painter.setPen(kText);
  painter.setFont(HelpFont(12));
  // Short rows leave cells blank; texts beyond the layout are dropped.
  for (int r = 0; r < static_cast<int>(rows.size()) && r < layout.rowCount; ++r) {
    for (int c = 0; c < rows[r].size() && c < columns; ++c) {
      const QString& text = rows[r][c];
      const int align = LooksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft;
      painter.drawText(CellRect(layout, c, r).adjusted(4, 0, -4, 0),
                       align | Qt::AlignVCenter | Qt::TextDontClip, text);
    }
  }
}
