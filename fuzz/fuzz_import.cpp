// Arbitrary bytes as the clipboard text: imported with 10 and with 5 levels,
// and, when a sheet was taken, turned into the result text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/noks_data.h"
#include "ok_message_box.h"
#include "platform/memory_clipboard.h"
#include "platform/memory_file_writer.h"

namespace {

// What every import must leave behind, whatever the text was.
void CheckOutcome(const TNoksData& data) {
  bool statusKnown = data.importStatus >= kStatusNoData && data.importStatus <= kStatusEmptyClass;
  bool sheetValid =
      !data.dataPresent || (data.importStatus == kStatusNoData && data.rowCount >= 1 &&
                            data.rowCount <= kRowLimit && data.evaluatedCount > 0.0f);
  if (!statusKnown || !sheetValid) std::abort();
}

void ImportWithLevels(const std::string& text, int levels) {
  win::TMemoryClipboard clipboard(text);
  TOkMessageBox messages;
  win::TMemoryFileWriter files;
  TNoksData data(clipboard, messages, files);
  SetDefaultLevelSet(data);
  data.levelCount = levels;
  data.ImportScoreSheet();
  CheckOutcome(data);
  if (data.dataPresent && data.BuildResultText().empty()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(bytes), size);
  ImportWithLevels(text, 10);
  ImportWithLevels(text, 5);
  return 0;
}
