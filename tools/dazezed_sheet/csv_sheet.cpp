#include "tools/dazezed_sheet/csv_sheet.h"

#include <csv.h>

#include <algorithm>
#include <cctype>

// libcsv reads bytes, which is safe for CP932 as well as UTF-8: the bytes it
// acts on (',' 0x2C, '"' 0x22, CR 0x0D, LF 0x0A) and the TAB we refuse (0x09)
// are below 0x40, so they never occur as a CP932 trail byte (0x40-0x7E,
// 0x80-0xFC) or lead byte, nor inside a UTF-8 sequence.

namespace {

constexpr std::string_view kCsvSuffix = ".csv";

class TSheetBuilder {
 public:
  explicit TSheetBuilder(std::size_t csvBytes) { sheet_.reserve(csvBytes); }

  static void AddCell(void* cell, std::size_t length, void* builder) {
    static_cast<TSheetBuilder*>(builder)->AddCell({static_cast<const char*>(cell), length});
  }
  static void EndRow(int end, void* builder) { static_cast<TSheetBuilder*>(builder)->EndRow(end); }

  void Refuse(std::string_view why) {
    if (error_.empty()) error_ = Position().append(why);
  }
  const std::string& Error() const { return error_; }
  std::string TakeSheet() { return std::move(sheet_); }

 private:
  std::string Position() const {
    return "row " + std::to_string(row_) + ", column " + std::to_string(column_) + ": ";
  }

  void AddCell(std::string_view cell) {
    if (!error_.empty()) return;
    if (cell.find('\t') != std::string_view::npos) {
      return Refuse("the cell holds a TAB, which a score sheet cannot carry");
    }
    if (cell.find_first_of("\r\n") != std::string_view::npos) {
      return Refuse("the cell holds a line break, which a score sheet cannot carry");
    }
    if (column_ > 1) sheet_ += '\t';
    sheet_ += cell;
    ++column_;
  }

  // `end` is the CR or LF that ended the row, or -1 at the end of the input.
  // libcsv reports every CR and LF (so that empty lines stay), and a CR LF as
  // a CR ending the row and an LF ending an empty one: that LF only finishes
  // the line end.
  void EndRow(int end) {
    if (!error_.empty()) return;
    const bool lfAfterCr = end == '\n' && column_ == 1 && afterCr_;
    afterCr_ = end == '\r';
    if (end >= 0) sheet_ += static_cast<char>(end);
    if (lfAfterCr) return;
    ++row_;
    column_ = 1;
  }

  std::string sheet_;
  std::string error_;
  int row_ = 1;
  int column_ = 1;
  bool afterCr_ = false;
};

// Spaces belong to the cell: a sheet's cells are taken as they are.
int NothingIsSpace(unsigned char) { return 0; }

}  // namespace

bool ReadsAsCsv(std::string_view path, std::string_view bytes) {
  if (path.size() < kCsvSuffix.size()) return false;
  std::string_view suffix = path.substr(path.size() - kCsvSuffix.size());
  const bool csvName = std::ranges::equal(suffix, kCsvSuffix, [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
  if (!csvName) return false;
  // The first line that holds a separator at all decides: a sheet's title
  // lines hold neither, so the header line shows which kind the file is.
  const std::size_t separator = bytes.find_first_of(",\t");
  return separator == std::string_view::npos || bytes[separator] == ',';
}

std::optional<std::string> CsvToSheetText(std::string_view csv, std::string& error) {
  csv_parser parser;
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL) != 0) {
    error = "cannot start the CSV reader";
    return std::nullopt;
  }
  csv_set_space_func(&parser, NothingIsSpace);
  TSheetBuilder builder(csv.size());
  const std::size_t parsed = csv_parse(&parser, csv.data(), csv.size(), TSheetBuilder::AddCell,
                                       TSheetBuilder::EndRow, &builder);
  if (parsed < csv.size() && csv_error(&parser) == CSV_EPARSE) {
    builder.Refuse(
        "a quote is out of place (a cell that holds one must be quoted whole, "
        "the quote doubled)");
  } else if (parsed < csv.size()) {
    builder.Refuse(csv_strerror(csv_error(&parser)));
  } else if (csv_fini(&parser, TSheetBuilder::AddCell, TSheetBuilder::EndRow, &builder) != 0) {
    builder.Refuse("a quoted cell has no closing quote");
  }
  csv_free(&parser);
  if (!builder.Error().empty()) {
    error = builder.Error();
    return std::nullopt;
  }
  return builder.TakeSheet();
}
