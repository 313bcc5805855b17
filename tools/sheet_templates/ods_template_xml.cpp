/*
 * Builds the XML parts of the .ods package as strings, which WriteOdsTemplate zips. The content
 * part takes the cells of TemplateCells, has CellXml turn each into one element, and has RowsXml
 * set these out as a grid without gaps, since OpenDocument places a cell by its order in the row
 * and not by coordinates. The manifest, styles and meta parts are built from constants alone. No
 * state is kept between calls, so the parts can be built in any order.
 */
#include "tools/sheet_templates/ods_template_xml.h"

#include <cstdio>
#include <map>
#include <utility>

#include "tools/sheet_templates/template_layout.h"
#include "tools/sheet_templates/template_texts.h"

namespace {

constexpr const char* kXmlDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
// Used in the root elements of content, styles and meta; the leading space lets it follow the
// element name directly. The "of" prefix has to be declared for the formulas CellXml writes.
constexpr const char* kNamespaces =
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
    " xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\""
    " xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
    " xmlns:of=\"urn:oasis:names:tc:opendocument:xmlns:of:1.2\""
    " office:version=\"1.2\"";
// CellXml and OdsTemplateContent refer to these two styles by name, so a rename has to be made
// there too.
constexpr const char* kAutomaticStyles =
    "<office:automatic-styles>"
    "<style:style style:name=\"coName\" style:family=\"table-column\">"
    "<style:table-column-properties style:column-width=\"3cm\"/></style:style>"
    "<style:style style:name=\"ceShade\" style:family=\"table-cell\">"
    "<style:table-cell-properties fo:background-color=\"#d9d9d9\"/></style:style>"
    "</office:automatic-styles>";

// Goes over the text once, character by character, so the ampersand of an entity just added is not
// escaped again.
std::string Escaped(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// Drops any fraction: 82.0 becomes "82", where to_string on the double itself would give
// "82.000000".
std::string NumberText(double number) { return std::to_string(static_cast<long>(number)); }

std::string CellXml(const TTemplateCell& cell) {
  std::string xml = "<table:table-cell";
  if (cell.shaded) xml += " table:style-name=\"ceShade\"";
  if (cell.kind == TTemplateCellKind::kSum) {
    // OpenDocument wants a dot before each cell reference: for row 5, "A6:E6" becomes "A6:.E6"
    // here and [.A6:.E6] in the formula.
    std::string range = TemplateSumRange(cell.row);
    range.insert(range.find(':') + 1, ".");
    xml += " table:formula=\"of:=SUM([." + range + "])\"";
  }
  if (cell.kind == TTemplateCellKind::kText) {
    // An empty text cell still needs its element, as that carries the grey style.
    if (cell.text.empty()) return xml + "/>";
    return xml + " office:value-type=\"string\"><text:p>" + Escaped(cell.text) +
           "</text:p></table:table-cell>";
  }
  // Sum cells come this way too, so they hold both the formula and its cached value.
  const std::string number = NumberText(cell.number);
  // NOLINTNEXTLINE(modernize-raw-string-literal): reads as the XML around it
  return xml + " office:value-type=\"float\" office:value=\"" + number + "\"><text:p>" + number +
         "</text:p></table:table-cell>";
}

std::string RowsXml() {
  // Keyed by place because the head rows do not arrive in reading order; of two cells at one place
  // the later would win.
  std::map<std::pair<int, int>, std::string> cells;
  int lastRow = 0;
  for (const TTemplateCell& cell : TemplateCells()) {
    cells[{cell.row, cell.column}] = CellXml(cell);
    lastRow = std::max(lastRow, cell.row);
  }
  std::string xml;
  for (int row = 0; row <= lastRow; ++row) {
    xml += "<table:table-row>";
    // Runs to the note's column, J, so a row has ten cells, the empty ones written out to keep
    // later cells in place.
    for (int column = 0; column <= kTemplateNoteColumn; ++column) {
      auto cell = cells.find({row, column});
      xml += cell != cells.end() ? cell->second : "<table:table-cell/>";
    }
    xml += "</table:table-row>\n";
  }
  return xml;
}

}  // namespace

std::string OdsTemplateContent() {
  return std::string(kXmlDeclaration) + "<office:document-content" + kNamespaces + ">" +
         kAutomaticStyles + "<office:body><office:spreadsheet><table:table table:name=\"" +
         kTemplateSheetName + "\">" + "<table:table-column table:number-columns-repeated=\"" +
         std::to_string(kTemplateBlockColumns - 1) + "\"/>" +
         "<table:table-column table:style-name=\"coName\"/>" +
         "<table:table-column table:number-columns-repeated=\"" +
         std::to_string(kTemplateNoteColumn - kTemplateBlockColumns + 1) + "\"/>\n" + RowsXml() +
         "</table:table></office:spreadsheet></office:body></office:document-content>\n";
}

std::string OdsTemplateManifest() {
  std::string xml = std::string(kXmlDeclaration) +
                    "<manifest:manifest "
                    "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
                    "manifest:version=\"1.2\">\n"
                    " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
                    "manifest:media-type=\"" +
                    kOdsMimeType + "\"/>\n";
  // These names have to match the entries WriteOdsTemplate adds to the archive.
  for (const char* part : {"content.xml", "styles.xml", "meta.xml"}) {
    xml += std::string(" <manifest:file-entry manifest:full-path=\"") + part +
           "\" manifest:media-type=\"text/xml\"/>\n";
  }
  return xml + "</manifest:manifest>\n";
}

// The root element alone: the styles in use are automatic ones and stand in the content part.
std::string OdsTemplateStyles() {
  return std::string(kXmlDeclaration) + "<office:document-styles" + kNamespaces + "/>\n";
}

std::string OdsTemplateMeta() {
  return std::string(kXmlDeclaration) + "<office:document-meta" + kNamespaces +
         "><office:meta><dc:title>" + kTemplateTitle +
         "</dc:title></office:meta></office:document-meta>\n";
}
