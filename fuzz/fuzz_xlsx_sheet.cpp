// An .xlsx workbook: the bytes as the whole file when they are a zip
// archive (or a compound file), otherwise as the XML of its worksheet and of
// its shared strings inside a workbook that is valid around them, so that
// the fuzzer reaches the cell reading past the archive's checksums.
#include <cstddef>
#include <cstdint>
#include <string>

#include "spreadsheet_fuzz_checks.h"
#include "zip_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(bytes), size);
  if (LooksLikeSpreadsheet(input)) {
    spreadsheet_fuzz::ReadEveryWay(input);
    return 0;
  }
  TZipEntries entries = XlsxEntries({{"S", ""}, {"T", ""}}, "<si/>");
  for (auto& [name, entry] : entries) {
    if (name.starts_with("xl/worksheets/") || name == "xl/sharedStrings.xml") entry = input;
  }
  spreadsheet_fuzz::ReadEveryWay(ZipOf(entries, true));
  return 0;
}
