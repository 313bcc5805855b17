// A sheet given to the companion, read as every subcommand reads it: a file or
// standard input ("-"), UTF-8 or CP932 (detected), LF or CR LF, and CSV turned
// into the tab-separated sheet of the same cells.
#pragma once

#include <istream>
#include <optional>
#include <string>

#include "tools/dazezed_sheet/sheet_encoding.h"
#include "tools/spreadsheet_sheet/sheet_choice.h"

struct TSheetInput {
  std::string bytes;  // the sheet in the encoding and with the line ends it came in
  // Told when first asked: telling UTF-8 takes a pass over the whole input,
  // which a sheet refused on its raw bytes never needs.
  mutable std::optional<TSheetEncoding> told;

  const TSheetEncoding& Encoding() const {
    if (!told) told = DetectSheetEncoding(bytes);
    return *told;
  }
};

// `in` is what the input "-" reads. CSV is read with `csv` or by the name
// rule (ReadsAsCsv). Without `csv`, a spreadsheet file (.xlsx, .ods: by its
// content or its name) becomes the UTF-8 sheet of the worksheet and cells
// `choice` names. On failure nullopt, with `error` set to a one-line reason
// that names the input.
std::optional<TSheetInput> ReadSheetInput(const std::string& input, bool csv,
                                          const TSheetChoice& choice, std::istream& in,
                                          std::string& error);
inline std::optional<TSheetInput> ReadSheetInput(const std::string& input, bool csv,
                                                 std::istream& in, std::string& error) {
  return ReadSheetInput(input, csv, TSheetChoice(), in, error);
}
