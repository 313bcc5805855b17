#include "tools/dazezed_sheet/sheet_input.h"

#include <unistd.h>

#include <iostream>

#include "tools/dazezed_sheet/csv_sheet.h"
#include "tools/dazezed_sheet/input_bytes.h"
#include "tools/spreadsheet_sheet/spreadsheet_sheet.h"

namespace {

// Standard input, when it is the process's own, is read as a file is.
std::optional<std::string> ReadInput(const std::string& input, std::istream& in,
                                     std::string& error) {
  if (input != "-") return ReadFileBytes(input, error);
  if (&in != &std::cin) return ReadStreamBytes(in);
  std::optional<std::string> bytes = ReadDescriptorBytes(STDIN_FILENO, error);
  if (!bytes) error = "cannot read standard input: " + error;
  return bytes;
}

std::string InputName(const std::string& input) { return input == "-" ? "standard input" : input; }

// A CSV input becomes the tab-separated sheet of its cells, in the encoding
// and with the line ends it came in, so that the result text comes back as
// for that sheet. A byte order mark is left out: the encoding found already
// says UTF-8, and the sheet's conversion would drop the mark anyway.
bool TakeCsvAsSheet(std::string& bytes, const TSheetEncoding& encoding, std::string& error) {
  std::optional<std::string> sheet = CsvToSheetText(SheetHostText(bytes, encoding), error);
  if (sheet) bytes = std::move(*sheet);
  return sheet.has_value();
}

// A spreadsheet file becomes its worksheet's sheet text: UTF-8, rows ending
// in LF, as a sheet copied from a spreadsheet on Linux is.
bool TakeSpreadsheetAsSheet(std::string& bytes, const TSheetChoice& choice, std::string& error) {
  std::optional<std::string> sheet = SpreadsheetToSheetText(bytes, choice, error);
  if (sheet) bytes = std::move(*sheet);
  return sheet.has_value();
}

bool ChoosesCells(const TSheetChoice& choice) { return !choice.sheet.empty() || choice.range; }

}  // namespace

std::optional<TSheetInput> ReadSheetInput(const std::string& input, bool csv,
                                          const TSheetChoice& choice, std::istream& in,
                                          std::string& error) {
  std::optional<std::string> bytes = ReadInput(input, in, error);
  if (!bytes) return std::nullopt;
  if (!csv && (LooksLikeSpreadsheet(*bytes) || HasSpreadsheetName(input))) {
    if (!TakeSpreadsheetAsSheet(*bytes, choice, error)) {
      error = InputName(input) + ": " + error;
      return std::nullopt;
    }
    return TSheetInput{std::move(*bytes), TSheetEncoding{true, false}};
  }
  if (ChoosesCells(choice)) {
    error = InputName(input) + ": --sheet and --range choose within .xlsx and .ods files only";
    return std::nullopt;
  }
  TSheetInput sheet{std::move(*bytes), std::nullopt};
  if ((csv || ReadsAsCsv(input, sheet.bytes)) &&
      !TakeCsvAsSheet(sheet.bytes, sheet.Encoding(), error)) {
    error = InputName(input) + ": " + error;
    return std::nullopt;
  }
  return sheet;
}
