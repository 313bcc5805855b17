// A spreadsheet's cells as the help pictures show them: lettered columns,
// numbered rows, thin grey rules, and text in the cells.
#pragma once

#include <QColor>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <vector>

struct TGridLayout {
  QPoint origin;  // top left of the column letters' strip
  std::vector<int> columnWidths;
  int rowCount = 0;
  int rowHeight = 20;
};

// The rows' texts, one list of cells per row (a cell may be empty).
using TGridRows = std::vector<QStringList>;

// The whole grid: headers, rules and texts. Numbers are right-aligned.
void DrawGrid(QPainter& painter, const TGridLayout& layout, const TGridRows& rows);

// The rectangle of the cells from (column, row) over `columns` x `rows`, 0-based.
QRect CellRect(const TGridLayout& layout, int column, int row, int columns = 1, int rows = 1);

// A tint behind a block of cells, drawn before the grid.
void TintCells(QPainter& painter, const TGridLayout& layout, QRect cells, const QColor& tint);

QFont HelpFont(int pixels, bool bold = false);
