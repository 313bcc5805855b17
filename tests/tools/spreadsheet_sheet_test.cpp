// .xlsx and .ods files read as sheets: each cell as General format shows
// it, the used range or a given one, the chosen sheet, and every refusal.
#include "tools/spreadsheet_sheet/spreadsheet_sheet.h"

#include <gtest/gtest.h>

#include "case_names.h"
#include "zip_fixture.h"

namespace {

using case_names::PrintTo;

// One sheet's XML and the text it must give, shared by the .xlsx and .ods suites. In the text a
// TAB stands between cells and a newline ends each row. Rows are padded to the width of the used
// range, so "\t\t\n" is an empty row three cells wide.
struct TCellCase {
  const char* name;
  std::string xml;  // <sheetData> rows of an .xlsx, rows of an .ods table
  std::string sheet;
};

// Names the parts of the call, so that tests can pass a braced choice. On failure the result is
// empty and `error` says why, which is why the tests print `error` when they expected a sheet.
std::optional<std::string> Read(const std::string& bytes, const TSheetChoice& choice,
                                std::string& error) {
  return SpreadsheetToSheetText(bytes, choice, error);
}

// .xlsx: a cell of type `type` holding <v>value</v> at `place`.
std::string V(const char* place, const char* value, const char* type = nullptr) {
  // V("A1", "0", "s") gives <c r="A1" t="s"><v>0</v></c>. The value is not escaped, so it must
  // already be valid XML text.
  std::string cell = std::string("<c r=\"") + place + "\"";
  // Without a type the attribute is left out, and SpreadsheetML then takes the cell as a number.
  if (type) cell += std::string(" t=\"") + type + "\"";
  return cell + "><v>" + value + "</v></c>";
}

// The number is written as given and not compared with the cells' places, so the caller must keep
// them in step: row "2" goes with B2, not B1.
std::string Row(const char* number, const std::string& cells) {
  return std::string("<row r=\"") + number + "\">" + cells + "</row>";
}

// Cells name these by position from 0: 1 is 山田 with a phonetic reading that must not appear, and 2
// joins two formatted runs into 期末. No case uses 3, which holds an escaped TAB, yet it is in the
// book of every case: a string that no cell shows must not get the book refused.
const std::string kSharedStrings =
    "<si><t>中間</t></si>"
    "<si><t>山田</t><rPh sb=\"0\" eb=\"2\"><t>ヤマダ</t></rPh><phoneticPr fontId=\"1\"/></si>"
    "<si><r><t>期</t></r><r><rPr><b/></rPr><t>末</t></r></si>"
    "<si><t>a_x0009_b</t></si>";

class XlsxCells : public testing::TestWithParam<TCellCase> {};

// The assertion has to stop the test when there is no sheet, since the next line dereferences the
// optional.
TEST_P(XlsxCells, ReadAsGeneralFormatShowsThem) {
  std::string error;
  std::optional<std::string> sheet =
      Read(XlsxOf({{"Sheet1", GetParam().xml}}, kSharedStrings), {}, error);
  ASSERT_TRUE(sheet) << error;
  EXPECT_EQ(*sheet, GetParam().sheet);
}

// A missing row 2 still gives an empty line, while rows and columns outside the used range give
// nothing: B2 and C3 alone make a two by two sheet. In FormulasAsTheirCachedValues C1 has a
// formula but no value, so it does not widen the range. "_x0041__x005F_x" reads as A, an escaped
// underscore and a plain x. The merge case closes and reopens <sheetData> because XlsxOf wraps its
// text in that element; the hidden B1 comes out empty.
INSTANTIATE_TEST_SUITE_P(
    Cells, XlsxCells,
    testing::Values(
        TCellCase{"IntegersWithoutPointZero",
                  Row("1", V("A1", "80") + V("B1", "100.0") + V("C1", "-0")), "80\t100\t0\n"},
        TCellCase{"DecimalsInShortestForm",
                  Row("1", V("A1", "72.5") + V("B1", "0.30000000000000004") + V("C1", "1.5E-3")),
                  "72.5\t0.30000000000000004\t0.0015\n"},
        TCellCase{
            "DatesAsTheirSerials",
            Row("1", "<c r=\"A1\" s=\"3\"><v>45383</v></c>" + V("B1", "2024-04-01T12:00:00", "d")),
            "45383\t45383.5\n"},
        TCellCase{"EmptyCellsAndRows",
                  Row("1", V("A1", "1") + V("C1", "3")) + Row("3", V("B3", "2")),
                  "1\t\t3\n\t\t\n\t2\t\n"},
        TCellCase{"UsedRangeAwayFromA1", Row("2", V("B2", "1")) + Row("3", V("C3", "2")),
                  "1\t\n\t2\n"},
        TCellCase{"CellsWithoutPlaces",
                  "<row><c><v>1</v></c><c><v>2</v></c></row><row><c><v>3</v></c></row>",
                  "1\t2\n3\t\n"},
        TCellCase{"FormulasAsTheirCachedValues",
                  Row("1",
                      "<c r=\"A1\"><f>SUM(B1:C1)</f><v>180</v></c>"
                      "<c r=\"B1\" t=\"str\"><f>IF(A1&gt;100,\"合格\",\"\")</f><v>合格</v></c>"
                      "<c r=\"C1\"><f>A1</f></c>"),
                  "180\t合格\n"},
        TCellCase{"SharedStringsWithoutReadingsOrRuns",
                  Row("1", V("A1", "0", "s") + V("B1", "1", "s") + V("C1", "2", "s")),
                  "中間\t山田\t期末\n"},
        TCellCase{"InlineStringsAndEscapes",
                  Row("1",
                      "<c r=\"A1\" t=\"inlineStr\"><is><t>１年Ａ組</t></is></c>"
                      "<c r=\"B1\" t=\"inlineStr\"><is><t>_x0041__x005F_x</t></is></c>"),
                  "１年Ａ組\tA_x\n"},
        TCellCase{"BooleansAndErrors",
                  Row("1", V("A1", "1", "b") + V("B1", "0", "b") + V("C1", "#DIV/0!", "e")),
                  "TRUE\tFALSE\t#DIV/0!\n"},
        TCellCase{"MergedCellsShowTheirTopLeftValue",
                  Row("1", V("A1", "題", "str") + V("B1", "隠れた値", "str")) +
                      Row("2", V("A2", "1") + V("C2", "3")) +
                      "</sheetData><mergeCells count=\"1\"><mergeCell ref=\"A1:B1\"/></mergeCells>"
                      "<sheetData>",
                  "題\t\t\n1\t\t3\n"},
        TCellCase{"EmptySheet", "", ""}),
    case_names::ByName());

// .ods cells: a <table:table-cell> with attributes and content.
std::string Cell(const std::string& attributes, const std::string& content = "") {
  // A cell without content becomes a self-closing element, the usual form of an empty or repeated
  // filler cell.
  if (content.empty()) return "<table:table-cell " + attributes + "/>";
  return "<table:table-cell " + attributes + ">" + content + "</table:table-cell>";
}

// The value and the displayed text are given separately so that they can disagree: Float("72.5",
// "73") must be read as 72.5, not as the rounded text.
std::string Float(const char* value, const char* shown) {
  return Cell(std::string("office:value-type=\"float\" office:value=\"") + value + "\"",
              std::string("<text:p>") + shown + "</text:p>");
}

// Unlike Float, it adds no <text:p> of its own: the caller gives whole elements, so a cell can
// begin with an annotation.
std::string Text(const std::string& paragraphs) {
  return Cell("office:value-type=\"string\"", paragraphs);
}

// With no cells it makes an empty row, which together with a repeat attribute stands for a gap of
// several rows.
std::string OdsRow(const std::string& cells, const std::string& attributes = "") {
  return "<table:table-row " + attributes + ">" + cells + "</table:table-row>";
}

class OdsCells : public testing::TestWithParam<TCellCase> {};

// As for .xlsx, but these books carry no shared strings: an .ods cell holds its own text.
TEST_P(OdsCells, ReadAsGeneralFormatShowsThem) {
  std::string error;
  std::optional<std::string> sheet = Read(OdsOf({{"Sheet1", GetParam().xml}}), {}, error);
  ASSERT_TRUE(sheet) << error;
  EXPECT_EQ(*sheet, GetParam().sheet);
}

// RepeatedColumns has 2 empty cells, 3 fives and 16378 empty cells; only the fives are in the used
// range, so the filler at either side must vanish. RepeatedRows likewise ends in 1048570 empty
// rows that give no lines, while the 2 empty rows between values stay. The covered cell in the
// merge case is a time of day, which would be refused if it were read, so it must be skipped and
// shown empty. 06:00 is a quarter of a day, hence 45383.25.
INSTANTIATE_TEST_SUITE_P(
    Cells, OdsCells,
    testing::Values(
        TCellCase{"NumbersFromTheirValueNotTheirDisplay",
                  OdsRow(Float("80", "80.00") + Float("72.5", "73") + Float("1e-3", "0.00")),
                  "80\t72.5\t0.001\n"},
        TCellCase{"PercentagesAndCurrencies",
                  OdsRow(Cell("office:value-type=\"percentage\" office:value=\"0.85\"",
                              "<text:p>85%</text:p>") +
                         Cell("office:value-type=\"currency\" office:currency=\"JPY\" "
                              "office:value=\"1200\"",
                              "<text:p>¥1,200</text:p>")),
                  "0.85\t1200\n"},
        TCellCase{"DatesAsTheirSerials",
                  OdsRow(Cell("office:value-type=\"date\" office:date-value=\"2024-04-01\"",
                              "<text:p>2024/04/01</text:p>") +
                         Cell("office:value-type=\"date\" "
                              "office:date-value=\"2024-04-01T06:00:00\"")),
                  "45383\t45383.25\n"},
        TCellCase{"TextOfSpansSpacesAndLinks",
                  OdsRow(Text("<text:p>中<text:span>間</text:span><text:s text:c=\"2\"/>"
                              "<text:a>Ａ</text:a></text:p>") +
                         Text("<office:annotation><text:p>メモ</text:p></office:annotation>"
                              "<text:p>氏名<draw:frame xmlns:draw=\"urn:oasis:names:tc:"
                              "opendocument:xmlns:drawing:1.0\"><draw:text-box><text:p>図"
                              "</text:p></draw:text-box></draw:frame></text:p>")),
                  "中間  Ａ\t氏名\n"},
        TCellCase{"RepeatedColumns",
                  OdsRow(Cell("table:number-columns-repeated=\"2\"") +
                         Cell("office:value-type=\"float\" office:value=\"5\" "
                              "table:number-columns-repeated=\"3\"",
                              "<text:p>5</text:p>") +
                         Cell("table:number-columns-repeated=\"16378\"")),
                  "5\t5\t5\n"},
        TCellCase{"RepeatedRows",
                  OdsRow(Float("1", "1")) + OdsRow("", "table:number-rows-repeated=\"2\"") +
                      OdsRow(Float("2", "2"), "table:number-rows-repeated=\"2\"") +
                      OdsRow(Cell("table:number-columns-repeated=\"1024\""),
                             "table:number-rows-repeated=\"1048570\""),
                  "1\n\n\n2\n2\n"},
        TCellCase{"FormulasAsTheirCachedValues",
                  OdsRow(Cell("table:formula=\"of:=SUM([.B1:.C1])\" office:value-type=\"float\" "
                              "office:value=\"180\"",
                              "<text:p>180</text:p>") +
                         Cell("table:formula=\"of:=1/0\"", "<text:p>#DIV/0!</text:p>")),
                  "180\t#DIV/0!\n"},
        TCellCase{"MergedCellsShowTheirTopLeftValue",
                  OdsRow(Cell("office:value-type=\"string\" table:number-columns-spanned=\"2\"",
                              "<text:p>題</text:p>") +
                         "<table:covered-table-cell office:value-type=\"time\">"
                         "<text:p>隠れた値</text:p></table:covered-table-cell>" +
                         Float("3", "3")),
                  "題\t\t3\n"},
        TCellCase{"BooleansAndJapaneseText",
                  OdsRow(Cell("office:value-type=\"boolean\" office:boolean-value=\"true\"",
                              "<text:p>TRUE</text:p>") +
                         Text("<text:p>１年Ａ組</text:p>")),
                  "TRUE\t１年Ａ組\n"}),
    case_names::ByName());

// Each sheet's A1 holds the sheet's own position, so the text read shows which sheet was chosen.
// The third is named "3", where name and position agree.
const std::string kThreeSheetsXlsx = XlsxOf({{"一学期", Row("1", V("A1", "1"))},
                                             {"二学期", Row("1", V("A1", "2"))},
                                             {"3", Row("1", V("A1", "3"))}});
const std::string kThreeSheetsOds = OdsOf({{"一学期", OdsRow(Float("1", "1"))},
                                           {"二学期", OdsRow(Float("2", "2"))},
                                           {"3", OdsRow(Float("3", "3"))}});

// An empty name takes the first sheet. Otherwise the choice is a name or a position counted from
// 1, so "二学期" and "2" must give the same sheet.
TEST(SpreadsheetSheetChoice, FirstByNameOrByNumber) {
  struct {
    const char* sheet;
    const char* text;
  } cases[] = {{"", "1\n"}, {"二学期", "2\n"}, {"2", "2\n"}, {"1", "1\n"}, {"3", "3\n"}};
  for (const std::string& book : {kThreeSheetsXlsx, kThreeSheetsOds}) {
    for (const auto& c : cases) {
      std::string error;
      std::optional<std::string> sheet = Read(book, {c.sheet, std::nullopt}, error);
      ASSERT_TRUE(sheet) << error;
      EXPECT_EQ(*sheet, c.text) << c.sheet;
    }
  }
}

// Here the sheet named "1" stands second. Taken as a position, "1" would give 二学期 and the text
// "2\n", so the result "1\n" proves that names are tried first.
TEST(SpreadsheetSheetChoice, ANameComesBeforeANumber) {
  const std::string xlsx =
      XlsxOf({{"二学期", Row("1", V("A1", "2"))}, {"1", Row("1", V("A1", "1"))}});
  const std::string ods =
      OdsOf({{"二学期", OdsRow(Float("2", "2"))}, {"1", OdsRow(Float("1", "1"))}});
  for (const std::string& book : {xlsx, ods}) {
    std::string error;
    std::optional<std::string> sheet = Read(book, {"1", std::nullopt}, error);
    ASSERT_TRUE(sheet) << error;
    EXPECT_EQ(*sheet, "1\n");
  }
}

// "4" lies past the last sheet and "0" before the first, as positions start at 1. The list gives
// each position and then the name, which is why the last sheet appears as "3 3".
TEST(SpreadsheetSheetChoice, AMissingSheetListsTheBooksSheets) {
  for (const std::string& book : {kThreeSheetsXlsx, kThreeSheetsOds}) {
    for (const char* missing : {"三学期", "4", "0"}) {
      std::string error;
      EXPECT_FALSE(Read(book, {missing, std::nullopt}, error));
      EXPECT_EQ(error,
                std::string("no sheet ") + missing + " (the book holds 1 一学期, 2 二学期, 3 3)");
    }
  }
}

// Both books hold 1 to 6 in A1:C2. C3:B2 names its corners in reverse and must read as B2:C3,
// whose third row lies outside the data and becomes one TAB. A2:D3 is padded both ways: an empty
// cell ends row 2, and row 3 is three TABs. A given range is thus never shrunk to the cells in
// use.
TEST(SpreadsheetSheetChoice, TheRangeCutsOrPadsTheCells) {
  const std::string rows = Row("1", V("A1", "1") + V("B1", "2") + V("C1", "3")) +
                           Row("2", V("A2", "4") + V("B2", "5") + V("C2", "6"));
  const std::string odsRows = OdsRow(Float("1", "1") + Float("2", "2") + Float("3", "3")) +
                              OdsRow(Float("4", "4") + Float("5", "5") + Float("6", "6"));
  struct {
    const char* range;
    const char* text;
  } cases[] = {{"B1:C2", "2\t3\n5\t6\n"},
               {"B2", "5\n"},
               {"C3:B2", "5\t6\n\t\n"},
               {"A2:D3", "4\t5\t6\t\n\t\t\t\n"}};
  for (const std::string& book : {XlsxOf({{"S", rows}}), OdsOf({{"S", odsRows}})}) {
    for (const auto& c : cases) {
      std::string error;
      std::optional<std::string> sheet = Read(book, {"", ParseCellRange(c.range)}, error);
      ASSERT_TRUE(sheet) << error;
      EXPECT_EQ(*sheet, c.text) << c.range;
    }
  }
}

}  // namespace
