// Which worksheet of a spreadsheet file becomes the sheet, and which cells.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/spreadsheet_sheet/cell_grid.h"

struct TSheetChoice {
  // A sheet's name, or its number from 1 when no sheet has that name; the
  // first sheet when empty.
  std::string sheet;
  // The cells written out; the sheet's used range when unset.
  std::optional<TCellRange> range;
};

// The sheets a book holds, and which of them `choice` names: its index, or
// nullopt when none (then `error` lists the sheets).
std::optional<std::size_t> ChosenSheet(const std::vector<std::string>& names,
                                       const std::string& choice, std::string& error);
