#include "tools/dazezed_sheet/own_result_text.h"

#include <memory>

#include "core/noks_data.h"
#include "platform/ports/memory_clipboard.h"
#include "platform/ports/memory_file_writer.h"
#include "platform/ports/message_box.h"

bool IsOwnResultText(std::string cp932) {
  win::TMemoryClipboard clipboard(std::move(cp932));
  // A refusal is only recorded in the status.
  win::TOkMessageBox messages;
  win::TMemoryFileWriter files;
  // The record's fixed tables are large for the stack.
  auto data = std::make_unique<TNoksData>(clipboard, messages, files);
  data->ImportScoreSheet();
  return data->importStatus == kStatusOwnText;
}
