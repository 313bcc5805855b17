// Office Open XML workbooks (.xlsx): the workbook's sheet list and its
// relationships, the shared strings, and one worksheet's cells.
#pragma once

#include <optional>
#include <string>

#include "tools/spreadsheet_sheet/sheet_choice.h"
#include "tools/spreadsheet_sheet/zip_book.h"

bool IsXlsxBook(const TZipBook& book);

// The chosen worksheet as sheet text (see TCellGrid::ToSheetText). On
// failure nullopt, with `error` set to a one-line reason.
std::optional<std::string> XlsxSheetText(TZipBook& book, const TSheetChoice& choice,
                                         std::string& error);
