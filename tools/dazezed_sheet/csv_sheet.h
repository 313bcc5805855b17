// A CSV file as a score sheet: comma-separated cells, double-quoted where
// they hold commas, quotes or line breaks, turned into the same cells
// separated by TABs.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Whether a file named `path` holding `bytes` is read as CSV without being
// asked to: its name ends in ".csv" (in any letter case) and the first line
// that holds a comma or a TAB holds no TAB before its first comma, so a
// tab-separated sheet with that name reads as it always did.
bool ReadsAsCsv(std::string_view path, std::string_view bytes);

// The tab-separated sheet of `csv`, cell for cell, each row ending as it ended
// in `csv` (CR LF, LF or CR). Works on bytes, so UTF-8 and CP932 alike; a byte
// order mark must be removed beforehand. On failure nullopt, with `error` set
// to a one-line reason naming the row and column (from 1): a cell holding a
// TAB or a line break, which a sheet cannot carry, or broken quoting.
std::optional<std::string> CsvToSheetText(std::string_view csv, std::string& error);
