/*
 * Prints the text converted from CP932 and ignores the caption and type.
 */
#include "stream_message_box.h"

#include "platform/encoding.h"
#include "platform/windows_types.h"

int TStreamMessageBox::MessageBox(std::string_view text, std::string_view, unsigned) {
  out_ << win::Cp932ToUtf8(text) << '\n';
  return win::IDOK;
}
