/*
 * Writes each box's text to the stream and returns at once, ignoring caption and type.
 */
#include "tools/dazezed_sheet/stream_message_box.h"

#include "platform/base/windows_types.h"
#include "platform/host/encoding.h"

int TStreamMessageBox::MessageBox(std::string_view text, std::string_view, unsigned) {
  out_ << win::Cp932ToUtf8(text) << '\n';
  return win::IDOK;
}
