// An .ods cell's value as the sheet shows it in General format.
#pragma once

#include <optional>
#include <string>

#include "tools/spreadsheet_sheet/xml_stream.h"

inline constexpr const char* kOfficeUri = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
inline constexpr const char* kTableUri = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
inline constexpr const char* kTextUri = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";

// Reads the current <table:table-cell> to its end. Numbers (float,
// percentage, currency) come from office:value, dates as their serial
// numbers, booleans as TRUE or FALSE, other cells as their paragraphs'
// text, joined by line breaks. nullopt with `why` set for a cell the sheet
// cannot take (a time of day, a value that is no number).
std::optional<std::string> ReadOdsCellValue(TXmlStream& xml, std::string& why);
