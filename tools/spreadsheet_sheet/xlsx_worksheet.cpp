/*
 * Streams one worksheet into a grid without holding its XML tree. ReadXlsxWorksheet hands each
 * node to TWorksheetReader, which tracks the current row and column; ReadRawCell collects a cell's
 * type and stored text, and ShownValue turns these into what the sheet shows. The first cell that
 * cannot be shown or stored ends the reading with an error that names the sheet.
 */
#include "tools/spreadsheet_sheet/xlsx_worksheet.h"

#include <charconv>
#include <memory>

#include "tools/spreadsheet_sheet/general_number.h"
#include "tools/spreadsheet_sheet/spreadsheet_limits.h"
#include "tools/spreadsheet_sheet/xlsx_text.h"
#include "tools/spreadsheet_sheet/xml_stream.h"
#include "tools/spreadsheet_sheet/xml_text.h"

namespace {

// What one <c> element holds, before its type gives it its shown value.
struct TRawCell {
  std::string type;   // the t attribute: n (or none), s, str, inlineStr, b, e, d
  std::string value;  // <v>, or the text of <is>
  // Tells a cell without <v> or <is>, such as one that only carries a style, from one whose value
  // is empty; the former is skipped, not refused.
  bool present = false;
};

TRawCell ReadRawCell(TXmlStream& xml) {
  TRawCell cell{xml.Attribute("t").value_or("n"), {}, false};
  if (xml.IsEmptyElement()) return cell;
  const int depth = xml.Depth();
  while (xml.Next() && !(xml.IsEnd() && xml.Depth() == depth)) {
    if (xml.IsStart("v")) {
      cell.value = ElementText(xml);
      cell.present = true;
    } else if (xml.IsStart("is")) {
      cell.value = StringItemText(xml);
      cell.present = true;
    } else if (xml.IsStart()) {
      xml.SkipSubtree();  // the formula, whose cached value is the <v>
    }
  }
  return cell;
}

std::optional<std::string> SharedString(const std::string& index,
                                        const std::vector<std::string>& strings) {
  std::size_t at = 0;
  auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), at);
  // The whole text must be an index within the list; an empty, signed or partly numeric one yields
  // nullopt.
  if (ec != std::errc() || end != index.data() + index.size() || at >= strings.size()) {
    return std::nullopt;
  }
  return strings[at];
}

// The cell as General shows it; nullopt with `why` set when it cannot be.
std::optional<std::string> ShownValue(const TRawCell& cell, const TXlsxSheetContext& sheet,
                                      std::string& why) {
  // Shared strings were decoded when they were loaded. Decoding them here again would turn a
  // literal "_x000D_" into a CR.
  if (cell.type == "s") {
    std::optional<std::string> text = SharedString(cell.value, sheet.strings);
    if (!text) why = "the cell names shared string " + cell.value + ", which the book lacks";
    return text;
  }
  if (cell.type == "str" || cell.type == "inlineStr") return DecodeXlsxEscapes(cell.value);
  // An error such as #DIV/0! is kept as its text and does not refuse the sheet.
  if (cell.type == "e") return cell.value;
  if (cell.type == "b") return std::string(cell.value == "1" ? "TRUE" : "FALSE");
  // Any type not handled above, "n" included, is read as a number.
  std::optional<std::string> number =
      cell.type == "d" ? DateAsSerialText(cell.value) : StoredNumberAsGeneral(cell.value);
  if (!number) why = "the cell's number \"" + cell.value + "\" is no number";
  return number;
}

// Keeps the zero-based position between calls, so nodes must be given in document order. The sheet
// context and the grid are held by reference and must outlive the reader.
class TWorksheetReader {
 public:
  TWorksheetReader(const TXlsxSheetContext& sheet, TCellGrid& grid) : sheet_(sheet), grid_(grid) {}

  // False, with `error` set, when reading must stop.
  bool Take(TXmlStream& xml, std::string& error) {
    if (xml.IsStart("row")) {
      StartRow(xml);
    } else if (xml.IsStart("c")) {
      return TakeCell(xml, error);
    } else if (xml.IsStart("mergeCell")) {
      if (auto area = ParseCellRange(xml.Attribute("ref").value_or(""))) {
        grid_.AddMergedArea(*area);
      }
    }
    return true;
  }

 private:
  void StartRow(const TXmlStream& xml) {
    const std::optional<std::string> number = xml.Attribute("r");
    int row = row_ + 1;
    if (number) std::from_chars(number->data(), number->data() + number->size(), row);
    // The r attribute counts from 1: r="5" sets row_ to 4, and a following row without r gets 5.
    row_ = number ? row - 1 : row_ + 1;
    // The first cell without a reference then lands in column 0.
    column_ = -1;
  }

  bool TakeCell(TXmlStream& xml, std::string& error) {
    const std::optional<std::string> name = xml.Attribute("r");
    const std::optional<TCellPlace> place = name ? ParseCellName(*name) : std::nullopt;
    if (place) row_ = place->row;
    // A cell's own reference wins over the running position: "C7" sets row 6 and column 2, and a
    // next cell without a reference takes column 3.
    column_ = place ? place->column : column_ + 1;
    // row_ is still -1 for a cell without a reference that comes before any row.
    if (row_ < 0 || row_ >= kMaxRows || column_ >= kMaxColumns)
      return Refuse(error, "lies beyond the sheet's last row or column");
    const TRawCell cell = ReadRawCell(xml);
    if (!cell.present) return true;
    std::string why;
    std::optional<std::string> value = ShownValue(cell, sheet_, why);
    if (!value) return Refuse(error, why);
    // Empty text is not stored and so does not count towards the limit; a false result from Put is
    // reported as too many cells.
    if (value->empty() || grid_.Put(row_, column_, std::move(*value))) return true;
    error = "sheet " + sheet_.name + ": more than " + std::to_string(kMaxStoredCells) +
            " cells hold a value";
    return false;
  }

  bool Refuse(std::string& error, const std::string& why) const {
    error = "sheet " + sheet_.name + ", cell " + CellName(row_, column_) + ": " + why;
    return false;
  }

  const TXlsxSheetContext& sheet_;
  TCellGrid& grid_;
  int row_ = -1;
  int column_ = -1;
};

}  // namespace

bool ReadXlsxWorksheet(TZipBook& book, const std::string& entry, const TXlsxSheetContext& sheet,
                       TCellGrid& grid, std::string& error) {
  std::unique_ptr<TZipEntryStream> stream = book.OpenEntry(entry, error);
  if (!stream) return false;
  TXmlStream xml(*stream);
  TWorksheetReader reader(sheet, grid);
  while (xml.Next()) {
    if (!reader.Take(xml, error)) return false;
  }
  // The loop also ends when the XML breaks off, so the reader's error decides whether the grid is
  // complete.
  if (!xml.Error().empty()) error = xml.Error();
  return xml.Error().empty();
}
