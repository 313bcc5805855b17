// Arbitrary bytes as the clipboard text: imported with 10 and with 5 levels,
// and, when a sheet was taken, turned into the result text. Every line is
// also scanned as a data row and as a full-mark line, with the column tables
// the import left, and must read as the plain byte-by-byte reading reads it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/noks_data.h"
#include "core/row_scan.h"
#include "platform/ports/memory_clipboard.h"
#include "platform/ports/memory_file_writer.h"
#include "platform/ports/message_box.h"
#include "tests/support/plain_row_scan.h"

namespace {

// What every import must leave behind, whatever the text was.
void CheckOutcome(const TNoksData& data) {
  bool statusKnown = data.importStatus >= kStatusNoData && data.importStatus <= kStatusEmptyClass;
  bool sheetValid =
      !data.dataPresent || (data.importStatus == kStatusNoData && data.rowCount >= 1 &&
                            data.rowCount <= kRowLimit && data.evaluatedCount > 0.0f);
  if (!statusKnown || !sheetValid) std::abort();
}

bool SameScan(const TRowScan& a, const TRowScan& b) {
  return a.row.kind == b.row.kind && a.exceedsFullMark == b.exceedsFullMark && a.end == b.end &&
         std::memcmp(&a.row.rawTotal, &b.row.rawTotal, sizeof(float)) == 0;
}

void CompareRowScans(std::string_view text, const TNoksData& data) {
  for (std::size_t start = 0; start <= text.size();) {
    const TRowScan row = ScanRow(text, start, true, true, data.testColumn, data.columnFullMark);
    const TRowScan plainRow =
        plain_row_scan::ScanRow(text, start, true, true, data.testColumn, data.columnFullMark);
    const std::string_view line = text.substr(start, row.end - start);
    const TRowScan fullMarks = ScanRow(line, 0, false, false, data.testColumn, data.columnFullMark);
    const TRowScan plainFullMarks =
        plain_row_scan::ScanRow(line, 0, false, false, data.testColumn, data.columnFullMark);
    if (!SameScan(row, plainRow) || !SameScan(fullMarks, plainFullMarks)) std::abort();
    start = row.end + 1;
  }
}

void ImportWithLevels(const std::string& text, int levels) {
  win::TMemoryClipboard clipboard(text);
  win::TOkMessageBox messages;
  win::TMemoryFileWriter files;
  TNoksData data(clipboard, messages, files);
  SetDefaultLevelSet(data);
  data.levelCount = levels;
  data.ImportScoreSheet();
  CheckOutcome(data);
  CompareRowScans(text, data);
  if (data.dataPresent && data.BuildResultText().empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  ImportWithLevels(text, 10);
  ImportWithLevels(text, 5);
  return 0;
}
