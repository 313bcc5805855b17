// Spreadsheet files refused, each with its one-line reason: cells a sheet
// cannot carry, password-protected, broken and hostile files.
#include <gtest/gtest.h>

#include "case_names.h"
#include "tools/spreadsheet_sheet/spreadsheet_limits.h"
#include "tools/spreadsheet_sheet/spreadsheet_sheet.h"
#include "zip_fixture.h"

namespace {

using case_names::PrintTo;

// One file to be refused. `file` holds the file's whole bytes, not a path, and `reason` is the
// complete message, so changing one character of a refusal's wording fails its case.
struct TRefusal {
  const char* name;
  std::string file;
  std::string reason;
};

class SpreadsheetRefusal : public testing::TestWithParam<TRefusal> {};

// The file must give no sheet text, and the error string, which starts empty, must then equal the
// reason exactly. No case chooses a sheet or a range, so the default choice has to run into the
// problem by itself.
TEST_P(SpreadsheetRefusal, SaysWhy) {
  std::string error;
  EXPECT_FALSE(SpreadsheetToSheetText(GetParam().file, {}, error));
  EXPECT_EQ(error, GetParam().reason);
}

// The tails of two reasons, each shared by an .xlsx and an .ods case. The case puts the place in
// front, such as "sheet 二学期, cell C7: ", so the sheet's name and the cell's reference are checked
// along with the wording.
const std::string kTabReason = "the cell holds a TAB, which a score sheet cannot carry";
const std::string kLineBreakReason =
    "the cell holds a line break, which a score sheet cannot carry";

// The fixed table name is why these reasons start with "sheet 成績". The body goes in unescaped and
// unchecked, which lets BrokenXml leave its row and cell open: the parser then meets the table's
// end tag while table-cell is still open.
std::string OdsContent(const std::string& body) { return OdsOf({{"成績", body}}); }

// Imitates the start of a compound file, the container of both .xls workbooks and
// password-protected .xlsx files: 8 signature bytes and 504 zeros fill one 512-byte header. The
// two variants differ only in the name appended at the end, so that name alone has to decide
// between the two reasons.
std::string CompoundFile(bool encrypted) {
  std::string bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
  bytes.append(504, '\0');
  if (encrypted) {
    // Compound files keep names in UTF-16, low byte first, so a zero follows each ASCII letter: 16
    // letters add 32 bytes, 544 in all. The braced list appends both characters, where a C string
    // would end at the zero.
    for (char c : std::string("EncryptedPackage")) bytes += {c, '\0'};
  }
  return bytes;
}

// content.xml stays plain, readable XML with an empty table, so nothing but the encryption-data
// element in the manifest can lead to the refusal.
std::string EncryptedOds() {
  TZipEntries entries = OdsEntries({{"S", ""}});
  entries.emplace_back("META-INF/manifest.xml",
                       "<manifest:manifest "
                       "xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\">"
                       "<manifest:file-entry manifest:full-path=\"content.xml\">"
                       "<manifest:encryption-data/></manifest:file-entry></manifest:manifest>");
  return ZipOf(entries);
}

// Takes the entries by value and changes its own copy, keeping their order. The name must match
// exactly: one that matches nothing is not added, and the archive would stay an ordinary readable
// workbook.
std::string WithEntry(TZipEntries entries, const std::string& name, const std::string& bytes) {
  for (auto& entry : entries) {
    if (entry.first == name) entry.second = bytes;
  }
  return ZipOf(entries);
}

// The external entity would read a file of this machine, were it loaded;
// the parser refuses it in an attribute before the declaration is seen.
const std::string kExternalEntity =
    "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"
    "<workbook><sheets><sheet name=\"&x;\"/></sheets></workbook>";
// Entities that would expand a thousandfold at each step.
const std::string kEntityExpansion =
    "<?xml version=\"1.0\"?><!DOCTYPE w [<!ENTITY a \"aaaaaaaaaa\">"
    "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
    "<workbook><sheets>&c;</sheets></workbook>";

// A zip archive's central directory stands at its end, so dropping the second half loses it while
// the first local header still looks like a zip file.
std::string Truncated(std::string bytes) {
  bytes.resize(bytes.size() / 2);
  return bytes;
}

// An entry of zeros far larger than kRatioCheckedFrom compresses a
// thousandfold.
std::string ZipBomb() {
  // The content is all spaces, which deflate shrinks by far more than 100 to 1. This relies on
  // ZipOf deflating by default: a stored entry would be 1 to 1 and pass the ratio check.
  return ZipOf({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                {"content.xml", std::string(4 * kRatioCheckedFrom, ' ')}});
}

// OdsCellOfTwoParagraphs expects B1 because the empty cell before it takes column A.
// RowsRepeatedBeyondTheCellLimit asks for 1048576 filled cells with a single element, just over
// 1000000. RangeBeyondTheSheetTextLimit fills two cells, but their corners span 16384 columns by
// 1048576 rows, so the limit must count the rectangle and not the filled cells. Some reasons end
// in the zip or XML library's own words, so they depend on those libraries' messages.
INSTANTIATE_TEST_SUITE_P(
    Files, SpreadsheetRefusal,
    testing::Values(
        TRefusal{"XlsxCellWithATab",
                 XlsxOf({{"二学期",
                          "<row r=\"7\"><c r=\"C7\" t=\"inlineStr\"><is><t>a_x0009_b</t>"
                          "</is></c></row>"}}),
                 "sheet 二学期, cell C7: " + kTabReason},
        TRefusal{"XlsxSharedStringWithALineBreak",
                 XlsxOf({{"S", "<row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c></row>"}},
                        "<si><t>一行目\n二行目</t></si>"),
                 "sheet S, cell B2: " + kLineBreakReason},
        TRefusal{"OdsCellOfTwoParagraphs",
                 OdsContent("<table:table-row><table:table-cell/><table:table-cell "
                            "office:value-type=\"string\"><text:p>a</text:p><text:p>b</text:p>"
                            "</table:table-cell></table:table-row>"),
                 "sheet 成績, cell B1: " + kLineBreakReason},
        TRefusal{"OdsCellWithATab",
                 OdsContent("<table:table-row><table:table-cell office:value-type=\"string\">"
                            "<text:p>a<text:tab/>b</text:p></table:table-cell></table:table-row>"),
                 "sheet 成績, cell A1: " + kTabReason},
        TRefusal{"OdsTimeOfDay",
                 OdsContent("<table:table-row><table:table-cell office:value-type=\"time\" "
                            "office:time-value=\"PT08H30M00S\"/></table:table-row>"),
                 "sheet 成績, cell A1: the cell holds a time of day, which a score sheet cannot "
                 "take as a score"},
        TRefusal{"XlsxMissingSharedString",
                 XlsxOf({{"S", "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>3</v></c></row>"}}),
                 "sheet S, cell A1: the cell names shared string 3, which the book lacks"},
        TRefusal{"XlsxNumberThatIsNone",
                 XlsxOf({{"S", "<row r=\"1\"><c r=\"A1\"><v>12abc</v></c></row>"}}),
                 "sheet S, cell A1: the cell's number \"12abc\" is no number"},
        TRefusal{"PasswordProtectedXlsx", CompoundFile(true),
                 "the workbook is password-protected: save a copy without a password"},
        TRefusal{"OlderBinaryWorkbook", CompoundFile(false),
                 "an older binary workbook (.xls), which is not read: save it as .xlsx or .ods"},
        TRefusal{"PasswordProtectedOds", EncryptedOds(),
                 "the spreadsheet is password-protected: save a copy without a password"},
        TRefusal{"NoZipArchive", "題\n点\t\n",
                 "the file is no zip archive, as every .xlsx and .ods file is (is it broken?)"},
        TRefusal{"TruncatedArchive", Truncated(XlsxOf({{"S", ""}})),
                 "the zip archive is broken: Not a zip archive"},
        TRefusal{"NeitherFormat", ZipOf({{"readme.txt", "hello"}}),
                 "a zip archive that is neither an .xlsx workbook nor an .ods spreadsheet"},
        TRefusal{"BrokenXml", OdsContent("<table:table-row><table:table-cell>"),
                 "content.xml is broken: Opening and ending tag mismatch: table-cell line 1 and "
                 "table (line 1)"},
        TRefusal{"ExternalEntity",
                 WithEntry(XlsxEntries({{"S", ""}}), "xl/workbook.xml", kExternalEntity),
                 "xl/workbook.xml is broken: Attribute references external entity 'x' (line 1)"},
        TRefusal{"EntityExpansion",
                 WithEntry(XlsxEntries({{"S", ""}}), "xl/workbook.xml", kEntityExpansion),
                 "xl/workbook.xml is broken: Detected an entity reference loop (line 1)"},
        TRefusal{"DocumentTypeDeclaration",
                 WithEntry(XlsxEntries({{"S", ""}}), "xl/workbook.xml",
                           "<!DOCTYPE w [<!ENTITY a \"S\">]><workbook><sheets><sheet "
                           "name=\"S\"/></sheets></workbook>"),
                 "xl/workbook.xml is broken: it holds a document type declaration, which no "
                 "spreadsheet writes"},
        TRefusal{
            "WorkbookWithoutItsSheetsPart",
            WithEntry(XlsxEntries({{"S", ""}}), "xl/_rels/workbook.xml.rels", "<Relationships/>"),
            "the workbook names no part for sheet S"},
        TRefusal{"ZipBomb", ZipBomb(),
                 "content.xml is compressed more than 100 to 1, as only a zip bomb is"},
        TRefusal{"RowsRepeatedBeyondTheCellLimit",
                 OdsContent("<table:table-row table:number-rows-repeated=\"1048576\">"
                            "<table:table-cell office:value-type=\"float\" office:value=\"1\"/>"
                            "</table:table-row>"),
                 "sheet 成績: more than 1000000 cells hold a value"},
        TRefusal{"RangeBeyondTheSheetTextLimit",
                 XlsxOf({{"S",
                          "<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"
                          "<row r=\"1048576\"><c r=\"XFD1048576\"><v>1</v></c></row>"}}),
                 "sheet S: the range A1:XFD1048576 holds more than 4000000 cells"}),
    case_names::ByName());

}  // namespace
