/*
 * Builds zip archives wholly in memory with libzip and wraps test XML in the smallest set of .xlsx
 * or .ods parts. The sheet functions first assemble a list of entry names and bytes, which a test
 * may alter, and ZipOf then turns the list into the archive's bytes. Names and XML are pasted in
 * without escaping, so malformed input reaches the reader as given. A failed libzip step that is
 * checked throws an exception naming the step.
 */
#include "zip_fixture.h"

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

void Require(bool done, const char* what) {
  if (!done) throw std::runtime_error(std::string("zip fixture: ") + what);
}

// Reads the finished archive back in one go, so the source must already hold what zip_close wrote.
// The size comes from stat, and a shorter read counts as a failure.
std::string SourceBytes(zip_source_t* source) {
  Require(zip_source_open(source) == 0, "reopen");
  zip_stat_t stat;
  Require(zip_source_stat(source, &stat) == 0, "stat");
  std::string bytes(stat.size, '\0');
  Require(zip_source_read(source, bytes.data(), stat.size) == static_cast<zip_int64_t>(stat.size),
          "read");
  zip_source_close(source);
  return bytes;
}

// libzip frees a copy it is given, but not an empty one: an empty entry gets
// none.
void AddEntry(zip_t* archive, const std::string& name, const std::string& bytes, bool stored) {
  void* copy = bytes.empty() ? nullptr : std::malloc(bytes.size());
  if (copy) std::memcpy(copy, bytes.data(), bytes.size());
  // The last argument hands the buffer to libzip, which releases it with free, hence malloc above.
  // The entry is read only when the archive is closed, so the bytes must last until then.
  zip_source_t* source = zip_source_buffer(archive, copy, bytes.size(), copy != nullptr);
  Require(source, "entry source");
  const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
  Require(index >= 0, "add");
  zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                           stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
}

const char* kXlsxMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* kRelations = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

}  // namespace

std::string ZipOf(const TZipEntries& entries, bool stored) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(nullptr, 0, 0, &error);
  Require(source, "buffer");
  // zip_close gives up the archive's reference to the source. This extra one keeps the written
  // bytes alive for SourceBytes, and zip_source_free below releases it.
  zip_source_keep(source);
  zip_t* archive = zip_open_from_source(source, ZIP_TRUNCATE, &error);
  Require(archive, "open");
  for (const auto& [name, bytes] : entries) AddEntry(archive, name, bytes, stored);
  // Closing is what compresses the entries and writes the archive, so the bytes can be fetched
  // only after it.
  Require(zip_close(archive) == 0, "close");
  std::string bytes = SourceBytes(source);
  zip_source_free(source);
  zip_error_fini(&error);
  return bytes;
}

// One number ties a sheet's parts together: the first sheet has r:id "rId1", whose relationship
// leads to worksheets/sheet1.xml. That target is relative to xl/, while the shared strings use an
// absolute one, so a reader must resolve both forms.
TZipEntries XlsxEntries(const std::vector<std::pair<std::string, std::string>>& sheets,
                        const std::string& sharedStrings) {
  std::string book =
      std::string("<workbook xmlns=\"") + kXlsxMain + "\" xmlns:r=\"" + kRelations + "\"><sheets>";
  std::string relations =
      "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
  TZipEntries entries;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    book += "<sheet name=\"" + sheets[i].first + "\" sheetId=\"" + number + "\" r:id=\"rId" +
            number + "\"/>";
    relations += "<Relationship Id=\"rId" + number + "\" Type=\"" + kRelations +
                 "/worksheet\" Target=\"worksheets/sheet" + number + ".xml\"/>";
    entries.emplace_back("xl/worksheets/sheet" + number + ".xml",
                         std::string("<worksheet xmlns=\"") + kXlsxMain + "\"><sheetData>" +
                             sheets[i].second + "</sheetData></worksheet>");
  }
  if (!sharedStrings.empty()) {
    relations += "<Relationship Id=\"rIdS\" Type=\"" + std::string(kRelations) +
                 "/sharedStrings\" Target=\"/xl/sharedStrings.xml\"/>";
    entries.emplace_back("xl/sharedStrings.xml", std::string("<sst xmlns=\"") + kXlsxMain + "\">" +
                                                     sharedStrings + "</sst>");
  }
  entries.emplace_back("xl/workbook.xml", book + "</sheets></workbook>");
  entries.emplace_back("xl/_rels/workbook.xml.rels", relations + "</Relationships>");
  return entries;
}

std::string XlsxOf(const std::vector<std::pair<std::string, std::string>>& sheets,
                   const std::string& sharedStrings) {
  return ZipOf(XlsxEntries(sheets, sharedStrings));
}

// The root declares the office, table, text and of prefixes. Rows that use another, such as draw,
// must declare it themselves or the XML is not namespace-correct.
TZipEntries OdsEntries(const std::vector<std::pair<std::string, std::string>>& tables) {
  std::string content =
      "<office:document-content"
      " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
      " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
      " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
      " xmlns:of=\"urn:oasis:names:tc:opendocument:xmlns:of:1.2\">"
      "<office:body><office:spreadsheet>";
  for (const auto& [name, rows] : tables) {
    content += "<table:table table:name=\"" + name + "\">" + rows + "</table:table>";
  }
  content += "</office:spreadsheet></office:body></office:document-content>";
  return {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"}, {"content.xml", content}};
}

std::string OdsOf(const std::vector<std::pair<std::string, std::string>>& tables) {
  return ZipOf(OdsEntries(tables));
}
