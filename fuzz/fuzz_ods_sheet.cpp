// An .ods spreadsheet: the bytes as the whole file when they are a zip
// archive, otherwise as its content.xml inside a valid archive, so that the
// fuzzer reaches the table reading past the archive's checksums.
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
  TZipEntries entries = OdsEntries({});
  for (auto& [name, entry] : entries) {
    if (name == "content.xml") entry = input;
  }
  spreadsheet_fuzz::ReadEveryWay(ZipOf(entries, true));
  return 0;
}
