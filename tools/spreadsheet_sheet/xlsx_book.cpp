/*
 * Follows a workbook from its sheet list to one worksheet's cells. The workbook part gives sheet
 * names with relation ids, and the relationships part maps those ids to archive entries and
 * locates the shared strings. XlsxSheetText picks a sheet, loads the strings, has
 * ReadXlsxWorksheet fill a grid and writes that out as text. ReadEntry is the common loop under
 * the three small part readers.
 */
#include "tools/spreadsheet_sheet/xlsx_book.h"

#include <map>
#include <memory>
#include <vector>

#include "tools/spreadsheet_sheet/cell_grid.h"
#include "tools/spreadsheet_sheet/general_number.h"
#include "tools/spreadsheet_sheet/spreadsheet_limits.h"
#include "tools/spreadsheet_sheet/xlsx_text.h"
#include "tools/spreadsheet_sheet/xlsx_worksheet.h"
#include "tools/spreadsheet_sheet/xml_stream.h"
#include "tools/spreadsheet_sheet/xml_text.h"

namespace {

const std::string kWorkbook = "xl/workbook.xml";
const std::string kWorkbookRelations = "xl/_rels/workbook.xml.rels";
const std::string kDefaultSharedStrings = "xl/sharedStrings.xml";
constexpr const char* kRelationshipsUri =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
constexpr const char* kStrictRelationshipsUri =
    "http://purl.oclc.org/ooxml/officeDocument/relationships";
constexpr std::string_view kSharedStringsType = "/sharedStrings";

struct TBookSheet {
  std::string name;
  std::string relation;
};

struct TRelations {
  std::map<std::string, std::string> entries;  // relation id -> entry name
  // Stays at the usual place when no relationship has the shared strings type.
  std::string sharedStrings = kDefaultSharedStrings;
};

// A relation's target as the name of an archive entry: relative to xl/, or
// from the archive's root when it begins with "/". "." and ".." steps are
// resolved within the names; no file is ever opened by them.
std::string EntryOfTarget(const std::string& target) {
  // "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml", "/xl/a.xml" becomes "xl/a.xml",
  // and "../a.xml" becomes "a.xml".
  std::string path = target.starts_with('/') ? target.substr(1) : "xl/" + target;
  std::vector<std::string> steps;
  // With no slash left, `slash` is path.size() and `from` ends one past it, which stops the loop;
  // a trailing slash only adds an empty step, which is dropped.
  for (std::size_t from = 0; from <= path.size();) {
    std::size_t slash = std::min(path.find('/', from), path.size());
    std::string step = path.substr(from, slash - from);
    // A ".." with nothing left to pop matches neither branch and is ignored, so the name cannot
    // climb above the archive's root.
    if (step == ".." && !steps.empty()) {
      steps.pop_back();
    } else if (!step.empty() && step != "." && step != "..") {
      steps.push_back(step);
    }
    from = slash + 1;
  }
  std::string entry;
  for (const std::string& step : steps) entry += (entry.empty() ? "" : "/") + step;
  return entry;
}

// Runs `onStart` on every start element of `name`; false with `error` set
// when the entry is missing or broken.
template <typename TOnStart>
bool ReadEntry(TZipBook& book, const std::string& name, std::string& error, TOnStart onStart) {
  std::unique_ptr<TZipEntryStream> entry = book.OpenEntry(name, error);
  if (!entry) return false;
  TXmlStream xml(*entry);
  while (xml.Next()) {
    // A callback returns false to stop early; it reports a failure by setting `error`.
    if (xml.IsStart() && !onStart(xml)) break;
  }
  if (!xml.Error().empty()) error = xml.Error();
  // Testing `error` as well catches a callback's failure, which the XML reader knows nothing of.
  // It also means that `error` must be empty on entry.
  return xml.Error().empty() && error.empty();
}

std::optional<std::string> RelationOf(const TXmlStream& xml) {
  // Transitional and strict workbooks put the id attribute in different namespaces, so both are
  // tried.
  std::optional<std::string> id = xml.Attribute("id", kRelationshipsUri);
  return id ? id : xml.Attribute("id", kStrictRelationshipsUri);
}

bool ReadBookSheets(TZipBook& book, std::vector<TBookSheet>& sheets, std::string& error) {
  return ReadEntry(book, kWorkbook, error, [&](TXmlStream& xml) {
    if (xml.LocalName() != "sheet") return true;
    sheets.push_back({xml.Attribute("name").value_or(""), RelationOf(xml).value_or("")});
    return true;
  });
}

bool ReadRelations(TZipBook& book, TRelations& relations, std::string& error) {
  return ReadEntry(book, kWorkbookRelations, error, [&](TXmlStream& xml) {
    if (xml.LocalName() != "Relationship") return true;
    const std::string target = EntryOfTarget(xml.Attribute("Target").value_or(""));
    // Matching the end of the type covers the transitional and the strict URI alike.
    if (xml.Attribute("Type").value_or("").ends_with(kSharedStringsType)) {
      relations.sharedStrings = target;
    }
    relations.entries[xml.Attribute("Id").value_or("")] = target;
    return true;
  });
}

bool ReadSharedStrings(TZipBook& book, const std::string& name, std::vector<std::string>& strings,
                       std::string& error) {
  // A workbook may have no shared strings, for example when it holds only numbers, so a missing
  // entry leaves the list empty and is no failure.
  if (!book.Has(name)) return true;
  return ReadEntry(book, name, error, [&](TXmlStream& xml) {
    if (xml.LocalName() != "si") return true;
    if (static_cast<std::int64_t>(strings.size()) >= kMaxSharedStrings) {
      error = name + " holds more than " + std::to_string(kMaxSharedStrings) + " strings";
      return false;
    }
    // Cells refer to strings by position, so every item is pushed, empty ones too; skipping one
    // would shift all later indexes.
    strings.push_back(DecodeXlsxEscapes(StringItemText(xml)));
    return true;
  });
}

}  // namespace

bool IsXlsxBook(const TZipBook& book) { return book.Has(kWorkbook); }

std::optional<std::string> XlsxSheetText(TZipBook& book, const TSheetChoice& choice,
                                         std::string& error) {
  std::vector<TBookSheet> sheets;
  TRelations relations;
  if (!ReadBookSheets(book, sheets, error) || !ReadRelations(book, relations, error)) {
    return std::nullopt;
  }
  std::vector<std::string> names;
  names.reserve(sheets.size());
  // Keeps the order of `sheets`, so the index ChosenSheet returns fits both lists.
  for (const TBookSheet& sheet : sheets) names.push_back(sheet.name);
  std::optional<std::size_t> chosen = ChosenSheet(names, choice.sheet, error);
  if (!chosen) return std::nullopt;
  const TBookSheet& sheet = sheets[*chosen];
  auto entry = relations.entries.find(sheet.relation);
  if (entry == relations.entries.end()) {
    error = "the workbook names no part for sheet " + sheet.name;
    return std::nullopt;
  }
  std::vector<std::string> strings;
  // Must come before the worksheet is read, since its cells are resolved against these strings as
  // they are met.
  if (!ReadSharedStrings(book, relations.sharedStrings, strings, error)) return std::nullopt;
  TCellGrid grid;
  if (!ReadXlsxWorksheet(book, entry->second, {sheet.name, strings}, grid, error)) {
    return std::nullopt;
  }
  return grid.ToSheetText(choice.range, sheet.name, error);
}
