/*
 * Decodes the escapes in one pass from left to right, copying whatever is no complete escape
 * unchanged.
 */
#include "tools/spreadsheet_sheet/xlsx_text.h"

#include <charconv>

namespace {

constexpr std::size_t kEscapeLength = 7;  // "_x000D_"

// Four hex digits reach 0xFFFF at most, so three bytes are enough; 0xE9 becomes C3 A9.
void AppendUtf8(std::string& text, unsigned code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | code >> 6);
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | code >> 12);
    text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace

std::string DecodeXlsxEscapes(std::string_view stored) {
  std::string text;
  text.reserve(stored.size());
  for (std::size_t i = 0; i < stored.size();) {
    unsigned code = 0;
    // The length test comes first and keeps the later indexes within the text.
    if (stored[i] == '_' && i + kEscapeLength <= stored.size() && stored[i + 1] == 'x' &&
        stored[i + kEscapeLength - 1] == '_') {
      const char* digits = stored.data() + i + 2;
      auto [end, ec] = std::from_chars(digits, digits + 4, code, 16);
      // All four characters must be hex digits.
      if (ec == std::errc() && end == digits + 4) {
        AppendUtf8(text, code);
        // Steps over the whole escape, so a decoded underscore starts no new one: "_x005F_x000D_"
        // gives "_x000D_", not a CR.
        i += kEscapeLength;
        continue;
      }
    }
    text += stored[i++];
  }
  return text;
}
