// The cells read from one worksheet, kept sparse, and the tab-separated sheet
// text they make over the used range or a given range.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Rows and columns from 0, both ends included.
struct TCellRange {
  int firstRow = 0;
  int firstColumn = 0;
  int lastRow = 0;
  int lastColumn = 0;
};

// "C7" for row 6, column 2.
std::string CellName(int row, int column);
// A cell name such as "C7" or "c7" (row and column from 0); nullopt when it
// is none or lies beyond the sheet's bounds.
struct TCellPlace {
  int row;
  int column;
};
std::optional<TCellPlace> ParseCellName(std::string_view name);
// "A1:H40" (the corners in either order) or a single cell "B2".
std::optional<TCellRange> ParseCellRange(std::string_view text);

class TCellGrid {
 public:
  // Keeps a non-empty cell; false once kMaxStoredCells cells are kept.
  bool Put(int row, int column, std::string text);
  // A merged area: its top-left cell alone keeps its value.
  void AddMergedArea(const TCellRange& area) { merged_.push_back(area); }

  // The cells of `range`, or of the used range, as rows of TAB-separated
  // cells each ending in LF. On failure nullopt, with `error` naming the
  // sheet `sheetName` and the cell.
  std::optional<std::string> ToSheetText(const std::optional<TCellRange>& range,
                                         std::string_view sheetName, std::string& error);

 private:
  struct TCell {
    int row;
    int column;
    std::string text;
  };
  bool Covered(const TCell& cell) const;
  void SortAndDropCovered();
  std::optional<TCellRange> UsedRange() const;

  std::vector<TCell> cells_;
  std::vector<TCellRange> merged_;
};
