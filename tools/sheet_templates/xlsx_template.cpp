/*
 * Writes the shared cell list as a workbook through libxlsxwriter. WriteXlsxTemplate sets up the
 * properties, the sheet, the grey format and the name column, then passes each cell to WriteCell,
 * which picks the library call by the cell's kind. The library puts the finished file together in
 * workbook_close, so write errors show up there and not at the single cells.
 */
#include "tools/sheet_templates/xlsx_template.h"

#include <xlsxwriter.h>

#include "tools/sheet_templates/template_layout.h"
#include "tools/sheet_templates/template_texts.h"

namespace {

// The same grey as the ceShade style of the .ods file.
constexpr lxw_color_t kShade = 0xD9D9D9;
// Counted in characters, as the library takes column widths.
constexpr double kNameWidth = 14;
// 2024-04-01 00:00 UTC: a fixed creation time, so that every build writes
// the same file.
constexpr time_t kCreated = 1711929600;

// A null format means the library's default look.
void WriteCell(lxw_worksheet* sheet, const TTemplateCell& cell, lxw_format* format) {
  const auto row = static_cast<lxw_row_t>(cell.row);
  const auto column = static_cast<lxw_col_t>(cell.column);
  switch (cell.kind) {
    case TTemplateCellKind::kText:
      if (cell.text.empty()) {
        // The library leaves out a blank cell that has no format; the layout's empty cells are all
        // shaded, so they are kept.
        worksheet_write_blank(sheet, row, column, format);
      } else {
        worksheet_write_string(sheet, row, column, cell.text.c_str(), format);
      }
      break;
    case TTemplateCellKind::kNumber:
      worksheet_write_number(sheet, row, column, cell.number, format);
      break;
    case TTemplateCellKind::kSum:
      // The library does not calculate formulas, so the total is handed over as the stored result.
      worksheet_write_formula_num(sheet, row, column,
                                  ("=SUM(" + TemplateSumRange(cell.row) + ")").c_str(), format,
                                  cell.number);
      break;
  }
}

}  // namespace

bool WriteXlsxTemplate(const std::string& path, std::string& error) {
  lxw_workbook* book = workbook_new(path.c_str());
  if (!book) {
    error = "cannot create " + path;
    return false;
  }
  // Zeroed, so that the properties not set here are null and left out.
  lxw_doc_properties properties{};
  // The cast is needed only because the library's field is a non-const pointer.
  properties.title = const_cast<char*>(kTemplateTitle);
  properties.created = kCreated;
  workbook_set_properties(book, &properties);
  lxw_worksheet* sheet = workbook_add_worksheet(book, kTemplateSheetName);
  lxw_format* shaded = workbook_add_format(book);
  format_set_bg_color(shaded, kShade);
  format_set_pattern(shaded, LXW_PATTERN_SOLID);
  // First and last column are the same: H, the names.
  worksheet_set_column(sheet, kTemplateBlockColumns - 1, kTemplateBlockColumns - 1, kNameWidth,
                       nullptr);
  for (const TTemplateCell& cell : TemplateCells()) {
    WriteCell(sheet, cell, cell.shaded ? shaded : nullptr);
  }
  // Frees the workbook on failure as well, so book must not be used after this.
  const lxw_error result = workbook_close(book);
  if (result != LXW_NO_ERROR) error = "cannot write " + path + ": " + lxw_strerror(result);
  return result == LXW_NO_ERROR;
}
