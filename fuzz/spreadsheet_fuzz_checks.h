// What every spreadsheet reading must give, whatever the file: on success a
// rectangle of cells (each row as many TABs as the first, every row ended by
// LF), as tall and wide as a range asked for; on failure a reason.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>

#include "tools/spreadsheet_sheet/spreadsheet_sheet.h"

namespace spreadsheet_fuzz {

inline void CheckRectangle(const std::string& text, const TSheetChoice& choice) {
  if (!text.empty() && text.back() != '\n') std::abort();
  long rows = 0, tabsInFirst = -1, tabs = 0;
  for (char c : text) {
    if (c == '\t') ++tabs;
    if (c != '\n') continue;
    if (tabsInFirst < 0) tabsInFirst = tabs;
    if (tabs != tabsInFirst) std::abort();
    tabs = 0;
    ++rows;
  }
  if (!choice.range) return;
  if (rows != choice.range->lastRow - choice.range->firstRow + 1 ||
      tabsInFirst != choice.range->lastColumn - choice.range->firstColumn) {
    std::abort();
  }
}

inline void ReadEveryWay(const std::string& file) {
  const TSheetChoice choices[] = {{}, {"2", ParseCellRange("B2:D5")}};
  for (const TSheetChoice& choice : choices) {
    std::string error;
    std::optional<std::string> text = SpreadsheetToSheetText(file, choice, error);
    if (text) CheckRectangle(*text, choice);
    if (!text && error.empty()) std::abort();
  }
}

}  // namespace spreadsheet_fuzz
