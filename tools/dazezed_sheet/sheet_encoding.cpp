/*
 * Converts a sheet to CP932 clipboard text and a result text back, both steered by the same two
 * flags, so that the output matches the input.
 */
#include "tools/dazezed_sheet/sheet_encoding.h"

#include "platform/host/encoding.h"

namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

}  // namespace

TSheetEncoding DetectSheetEncoding(std::string_view bytes) {
  TSheetEncoding encoding;
  // Plain ASCII is valid UTF-8 and counts as such.
  encoding.utf8 = win::IsValidUtf8(bytes);
  // One CR LF anywhere decides for the whole sheet: "a\nb\r\n" gives true, and its result keeps CR
  // LF throughout.
  encoding.crlf = bytes.find("\r\n") != std::string_view::npos;
  return encoding;
}

std::string_view SheetHostText(std::string_view bytes, const TSheetEncoding& encoding) {
  if (encoding.utf8 && bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) {
    bytes.remove_prefix(kUtf8Bom.size());
  }
  return bytes;
}

std::string SheetToClipboardText(std::string_view bytes, const TSheetEncoding& encoding) {
  bytes = SheetHostText(bytes, encoding);
  return win::LoneLfToCrLf(encoding.utf8 ? win::Utf8ToCp932(bytes) : std::string(bytes));
}

std::string ClipboardTextToOutput(std::string_view cp932, const TSheetEncoding& encoding) {
  std::string text = encoding.crlf ? std::string(cp932) : win::CrLfToLf(cp932);
  return encoding.utf8 ? win::Cp932ToUtf8(text) : text;
}
