// Spreadsheet files (.xlsx workbooks and .ods spreadsheets) read as score
// sheets: one worksheet, cell for cell, as tab-separated UTF-8 text with LF
// row ends. Which format a file is comes from its content, not its name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "tools/spreadsheet_sheet/sheet_choice.h"

// Whether `bytes` are a zip archive or an OLE compound file (the container of
// a password-protected .xlsx and of the older .xls), which the spreadsheet
// reader takes or refuses with its reason.
bool LooksLikeSpreadsheet(std::string_view bytes);
// Whether a file's name claims a spreadsheet format (.xlsx, .xlsm, .ods,
// .xls, in any letter case).
bool HasSpreadsheetName(std::string_view path);

// The chosen worksheet of the file `bytes` as sheet text. On failure nullopt,
// with `error` set to a one-line reason ("sheet S, cell C7: ..." for a cell).
std::optional<std::string> SpreadsheetToSheetText(std::string_view bytes,
                                                  const TSheetChoice& choice, std::string& error);
