#include "tools/spreadsheet_sheet/ods_book.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <vector>

#include "tools/spreadsheet_sheet/cell_grid.h"
#include "tools/spreadsheet_sheet/ods_cell_value.h"
#include "tools/spreadsheet_sheet/spreadsheet_limits.h"
#include "tools/spreadsheet_sheet/xml_stream.h"

namespace {

const std::string kContent = "content.xml";
const std::string kManifest = "META-INF/manifest.xml";
const std::string kMimeTypeEntry = "mimetype";
constexpr std::string_view kOdsMimeType = "application/vnd.oasis.opendocument.spreadsheet";
constexpr const char* kManifestUri = "urn:oasis:names:tc:opendocument:xmlns:manifest:1.0";

// A repeat count, at least 1 and cut at what is left of the sheet.
int Repeat(const TXmlStream& xml, const char* name, int at, int bound) {
  int count = 1;
  if (auto text = xml.Attribute(name, kTableUri)) {
    std::from_chars(text->data(), text->data() + text->size(), count);
  }
  return std::clamp(count, 1, std::max(1, bound - at));
}

struct TRowCell {
  int column;
  std::string text;
};

// Reads the chosen table's rows into a grid: a repeated row or cell is put
// once per repeat, within the sheet's bounds; empty ones only move on.
class TTableReader {
 public:
  TTableReader(const std::string& name, TCellGrid& grid) : name_(name), grid_(grid) {}

  bool Read(TXmlStream& xml, std::string& error) {
    const int depth = xml.Depth();
    while (xml.Next() && !(xml.IsEnd() && xml.Depth() == depth)) {
      if (xml.IsStart("table-row", kTableUri) && !ReadRow(xml, error)) return false;
      if (xml.IsStart("table", kTableUri) || xml.IsStart("shapes", kTableUri)) xml.SkipSubtree();
    }
    return true;
  }

 private:
  bool ReadRow(TXmlStream& xml, std::string& error) {
    const int repeat = Repeat(xml, "number-rows-repeated", row_, kMaxRows);
    std::vector<TRowCell> cells;
    if (!xml.IsEmptyElement() && !ReadCells(xml, cells, error)) return false;
    for (int copy = 0; copy < repeat && row_ < kMaxRows && !cells.empty(); ++copy) {
      for (const TRowCell& cell : cells) {
        if (!grid_.Put(row_ + copy, cell.column, cell.text)) return TooManyCells(error);
      }
    }
    row_ += repeat;
    return true;
  }

  bool ReadCells(TXmlStream& xml, std::vector<TRowCell>& cells, std::string& error) {
    const int depth = xml.Depth();
    int column = 0;
    while (xml.Next() && !(xml.IsEnd() && xml.Depth() == depth)) {
      const bool covered = xml.IsStart("covered-table-cell", kTableUri);
      if (!covered && !xml.IsStart("table-cell", kTableUri)) continue;
      const int repeat = Repeat(xml, "number-columns-repeated", column, kMaxColumns);
      if (covered) {
        // Under a merged area, which shows its top-left cell's value alone.
        xml.SkipSubtree();
        column = std::min(column + repeat, kMaxColumns);
        continue;
      }
      std::string why;
      std::optional<std::string> value = ReadOdsCellValue(xml, why);
      if (!value) {
        error = "sheet " + name_ + ", cell " + CellName(row_, column) + ": " + why;
        return false;
      }
      for (int copy = 0; copy < repeat && column + copy < kMaxColumns && !value->empty(); ++copy) {
        if (std::ssize(cells) >= kMaxStoredCells) return TooManyCells(error);
        cells.push_back({column + copy, *value});
      }
      column = std::min(column + repeat, kMaxColumns);
    }
    return true;
  }

  bool TooManyCells(std::string& error) const {
    error =
        "sheet " + name_ + ": more than " + std::to_string(kMaxStoredCells) + " cells hold a value";
    return false;
  }

  const std::string& name_;
  TCellGrid& grid_;
  int row_ = 0;
};

// The tables' names as content.xml lists them, and the one read.
struct TOdsPass {
  std::vector<std::string> names;
  std::optional<std::string> chosenName;
};

// One pass over content.xml: the first table that `sheet` names (by name or
// number as ChosenSheet takes it, or by name alone with `byNameOnly`) is
// read into `grid`, every other one skipped.
bool ReadOdsTables(TZipBook& book, const std::string& sheet, bool byNameOnly, TCellGrid& grid,
                   TOdsPass& pass, std::string& error) {
  std::unique_ptr<TZipEntryStream> entry = book.OpenEntry(kContent, error);
  if (!entry) return false;
  TXmlStream xml(*entry);
  while (xml.Next()) {
    if (!xml.IsStart("table", kTableUri)) continue;
    pass.names.push_back(xml.Attribute("name", kTableUri).value_or(""));
    std::string unused;
    const bool chosen = !pass.chosenName && (byNameOnly ? pass.names.back() == sheet
                                                        : ChosenSheet(pass.names, sheet, unused) ==
                                                              pass.names.size() - 1);
    if (!chosen) {
      xml.SkipSubtree();
      continue;
    }
    pass.chosenName = pass.names.back();
    if (!TTableReader(*pass.chosenName, grid).Read(xml, error)) return false;
  }
  if (!xml.Error().empty()) error = xml.Error();
  return xml.Error().empty();
}

}  // namespace

bool IsOdsBook(TZipBook& book) {
  std::optional<std::string> type = book.SmallEntry(kMimeTypeEntry, kOdsMimeType.size() + 64);
  if (type) return type->starts_with(kOdsMimeType);
  return book.Has(kContent);
}

bool IsEncryptedOds(TZipBook& book) {
  std::string error;
  std::unique_ptr<TZipEntryStream> entry = book.OpenEntry(kManifest, error);
  if (!entry) return false;
  TXmlStream xml(*entry);
  while (xml.Next()) {
    if (xml.IsStart("encryption-data", kManifestUri)) return true;
  }
  return false;
}

std::optional<std::string> OdsSheetText(TZipBook& book, const TSheetChoice& choice,
                                        std::string& error) {
  TCellGrid grid;
  TOdsPass pass;
  if (!ReadOdsTables(book, choice.sheet, false, grid, pass, error)) return std::nullopt;
  // A number took its table before a later table of that name was seen; the
  // name comes first, so that table is read instead.
  if (pass.chosenName && *pass.chosenName != choice.sheet &&
      std::ranges::find(pass.names, choice.sheet) != pass.names.end()) {
    grid = TCellGrid();
    pass = TOdsPass();
    if (!ReadOdsTables(book, choice.sheet, true, grid, pass, error)) return std::nullopt;
  }
  if (!pass.chosenName) {
    ChosenSheet(pass.names, choice.sheet, error);
    if (error.empty()) error = "no sheet " + choice.sheet;
    return std::nullopt;
  }
  return grid.ToSheetText(choice.range, *pass.chosenName, error);
}
