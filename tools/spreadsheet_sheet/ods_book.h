// OpenDocument spreadsheets (.ods): the tables of content.xml, their rows and
// cells with their repeats, and each cell's office:value-type.
#pragma once

#include <optional>
#include <string>

#include "tools/spreadsheet_sheet/sheet_choice.h"
#include "tools/spreadsheet_sheet/zip_book.h"

bool IsOdsBook(TZipBook& book);
// Whether the manifest lists encryption data, as a password-protected file's
// does.
bool IsEncryptedOds(TZipBook& book);

// The chosen table as sheet text (see TCellGrid::ToSheetText). On failure
// nullopt, with `error` set to a one-line reason.
std::optional<std::string> OdsSheetText(TZipBook& book, const TSheetChoice& choice,
                                        std::string& error);
