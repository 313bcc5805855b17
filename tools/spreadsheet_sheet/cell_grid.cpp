/*
 * Collects a worksheet's cells in any order and turns them into tab-separated text. Put and
 * AddMergedArea only store; ToSheetText then sorts the cells, drops those hidden by merged areas,
 * settles the area to print and walks rows and cells forward together. UsedRange and that walk
 * both rely on the sorted order, so SortAndDropCovered has to run first. Rows and columns count
 * from 0 inside, while cell names count from 1.
 */
#include "tools/spreadsheet_sheet/cell_grid.h"

#include <algorithm>
#include <cctype>

#include "tools/spreadsheet_sheet/spreadsheet_limits.h"

namespace {

constexpr int kLetters = 26;

// Letters then digits, as "AB12"; both runs must be there.
std::optional<TCellPlace> ReadCellName(std::string_view name) {
  std::size_t i = 0;
  long column = 0;
  for (; i < name.size() && std::isalpha(static_cast<unsigned char>(name[i])); ++i) {
    // Letters are digits from 1 to 26 with no zero: "AB" is 1 * 26 + 2 = 28, so column 27 from 0.
    // Checking the limit at each letter also keeps a long name from overflowing.
    column = column * kLetters + (std::toupper(static_cast<unsigned char>(name[i])) - 'A' + 1);
    if (column > kMaxColumns) return std::nullopt;
  }
  const std::size_t digitsFrom = i;
  long row = 0;
  for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) {
    row = row * 10 + (name[i] - '0');
    if (row > kMaxRows) return std::nullopt;
  }
  // Refuses a name without letters, without digits, with anything after the digits ("A1x"), or
  // with row 0 ("A0").
  if (digitsFrom == 0 || i == digitsFrom || i != name.size() || row == 0) return std::nullopt;
  return TCellPlace{static_cast<int>(row - 1), static_cast<int>(column - 1)};
}

std::string CellReason(std::string_view sheetName, int row, int column, std::string_view why) {
  return "sheet " + std::string(sheetName) + ", cell " + CellName(row, column) + ": " +
         std::string(why);
}

// TAB and line breaks separate cells and rows in the sheet text, so inside a cell they would shift
// what follows.
std::optional<std::string_view> UnfitCellReason(const std::string& text) {
  if (text.find('\t') != std::string::npos) {
    return "the cell holds a TAB, which a score sheet cannot carry";
  }
  if (text.find_first_of("\r\n") != std::string::npos) {
    return "the cell holds a line break, which a score sheet cannot carry";
  }
  return std::nullopt;
}

bool Inside(const TCellRange& range, int row, int column) {
  return row >= range.firstRow && row <= range.lastRow && column >= range.firstColumn &&
         column <= range.lastColumn;
}

}  // namespace

std::string CellName(int row, int column) {
  std::string letters;
  // The reverse of ReadCellName; the minus one makes up for the missing zero digit. Column 27
  // starts as 28, gives B, then 1 gives A: "AB".
  for (int rest = column + 1; rest > 0; rest = (rest - 1) / kLetters) {
    letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % kLetters));
  }
  return letters + std::to_string(row + 1);
}

std::optional<TCellPlace> ParseCellName(std::string_view name) { return ReadCellName(name); }

std::optional<TCellRange> ParseCellRange(std::string_view text) {
  const std::size_t colon = text.find(':');
  std::optional<TCellPlace> first = ReadCellName(text.substr(0, colon));
  // Without a colon the first substr took the whole text, and the one cell serves as both corners.
  std::optional<TCellPlace> last =
      colon == std::string_view::npos ? first : ReadCellName(text.substr(colon + 1));
  if (!first || !last) return std::nullopt;
  // Puts the corners in order: "C3:A1" becomes rows 0 to 2, columns 0 to 2.
  return TCellRange{std::min(first->row, last->row), std::min(first->column, last->column),
                    std::max(first->row, last->row), std::max(first->column, last->column)};
}

// A second cell at the same place is stored too and counts towards the limit until the sort drops
// one. An empty text would count as a cell and could widen the used range.
bool TCellGrid::Put(int row, int column, std::string text) {
  if (static_cast<std::int64_t>(cells_.size()) >= kMaxStoredCells) return false;
  cells_.push_back({row, column, std::move(text)});
  return true;
}

// The top-left cell is spared only by its own area; another area that covers it still hides it.
bool TCellGrid::Covered(const TCell& cell) const {
  return std::ranges::any_of(merged_, [&cell](const TCellRange& area) {
    return Inside(area, cell.row, cell.column) &&
           (cell.row != area.firstRow || cell.column != area.firstColumn);
  });
}

// Rows in order, cells in order within a row; of two cells at one place the
// later read wins.
void TCellGrid::SortAndDropCovered() {
  // Has to be stable: cells at one place keep the order they were read in, which lets the later
  // one win below.
  std::ranges::stable_sort(cells_, [](const TCell& a, const TCell& b) {
    return a.row != b.row ? a.row < b.row : a.column < b.column;
  });
  std::vector<TCell> kept;
  kept.reserve(cells_.size());
  for (TCell& cell : cells_) {
    if (!merged_.empty() && Covered(cell)) continue;
    // After the sort, cells at one place are neighbours, so comparing with the last kept one finds
    // them all.
    if (!kept.empty() && kept.back().row == cell.row && kept.back().column == cell.column) {
      kept.back() = std::move(cell);
    } else {
      kept.push_back(std::move(cell));
    }
  }
  cells_ = std::move(kept);
}

std::optional<TCellRange> TCellGrid::UsedRange() const {
  if (cells_.empty()) return std::nullopt;
  // Sorted cells give the first and last row at once; the columns need the scan.
  TCellRange used{cells_.front().row, cells_.front().column, cells_.back().row,
                  cells_.front().column};
  for (const TCell& cell : cells_) {
    used.firstColumn = std::min(used.firstColumn, cell.column);
    used.lastColumn = std::max(used.lastColumn, cell.column);
  }
  return used;
}

std::optional<std::string> TCellGrid::ToSheetText(const std::optional<TCellRange>& range,
                                                  std::string_view sheetName, std::string& error) {
  SortAndDropCovered();
  // A given range is printed in full even where it holds no cells; without a range, an empty grid
  // gives empty text and no error.
  const std::optional<TCellRange> area = range ? range : UsedRange();
  if (!area) return std::string();
  // In 64 bits, because the product of two int extents can exceed 32.
  const std::int64_t rows = std::int64_t{area->lastRow} - area->firstRow + 1;
  const std::int64_t columns = std::int64_t{area->lastColumn} - area->firstColumn + 1;
  if (rows * columns > kMaxSheetCells) {
    error = "sheet " + std::string(sheetName) + ": the range " +
            CellName(area->firstRow, area->firstColumn) + ":" +
            CellName(area->lastRow, area->lastColumn) + " holds more than " +
            std::to_string(kMaxSheetCells) + " cells";
    return std::nullopt;
  }
  std::string text;
  auto cell = cells_.begin();
  for (int row = area->firstRow; row <= area->lastRow; ++row) {
    int column = area->firstColumn;
    // The iterator only moves forward. Cells above or beside the area are passed over before the
    // check for TABs, so they cause no error.
    for (; cell != cells_.end() && cell->row <= row; ++cell) {
      if (cell->row < row || !Inside(*area, cell->row, cell->column)) continue;
      if (auto why = UnfitCellReason(cell->text)) {
        error = CellReason(sheetName, cell->row, cell->column, *why);
        return std::nullopt;
      }
      // One TAB per column moved: after a cell in column 0, one in column 3 gets three TABs before
      // it. The distance cannot be negative, as the cells are sorted and lie inside the area.
      text.append(static_cast<std::size_t>(cell->column - column), '\t');
      column = cell->column;
      text += cell->text;
    }
    // Fills up the row, so that all rows have the same number of TABs, empty ones included.
    text.append(static_cast<std::size_t>(area->lastColumn - column), '\t');
    text += '\n';
  }
  return text;
}
