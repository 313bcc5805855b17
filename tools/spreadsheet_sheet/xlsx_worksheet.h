// One .xlsx worksheet's cells: each cell's value as the sheet shows it in
// General format, by the cell's type.
#pragma once

#include <string>
#include <vector>

#include "tools/spreadsheet_sheet/cell_grid.h"
#include "tools/spreadsheet_sheet/zip_book.h"

struct TXlsxSheetContext {
  const std::string& name;                  // the sheet's name, for reasons
  const std::vector<std::string>& strings;  // the workbook's shared strings
};

// Reads the worksheet entry `entry` into `grid`, merged areas included;
// false with `error` set on failure.
bool ReadXlsxWorksheet(TZipBook& book, const std::string& entry, const TXlsxSheetContext& sheet,
                       TCellGrid& grid, std::string& error);
