#include "own_result_text.h"

#include <memory>

#include "core/noks_data.h"
#include "platform/memory_clipboard.h"
#include "platform/memory_file_writer.h"
#include "platform/message_box.h"
#include "platform/windows_types.h"

namespace {

// The import shows no box itself; a refusal is only recorded in its status.
class TNoMessageBox : public win::TMessageBoxPort {
 public:
  int MessageBox(std::string_view, std::string_view, unsigned) override { return win::IDOK; }
};

}  // namespace

bool IsOwnResultText(std::string cp932) {
  win::TMemoryClipboard clipboard(std::move(cp932));
  TNoMessageBox messages;
  win::TMemoryFileWriter files;
  // The record's fixed tables are large for the stack.
  auto data = std::make_unique<TNoksData>(clipboard, messages, files);
  data->ImportScoreSheet();
  return data->importStatus == kStatusOwnText;
}
