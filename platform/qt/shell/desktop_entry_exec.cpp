#include "desktop_entry_exec.h"

namespace win {
namespace {

constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

}  // namespace

std::optional<std::string> QuoteExecArgument(std::string_view argument) {
  const bool quote =
      argument.empty() || argument.find_first_of(kReserved) != std::string_view::npos;
  std::string out;
  if (quote) out += '"';
  for (const char c : argument) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
    if (c == '%') {
      out += "%%";
    } else if (quote && kEscapedInQuotes.find(c) != std::string_view::npos) {
      // The quoting backslash, doubled for the string value; a backslash
      // itself thus becomes four.
      out += "\\\\";
      out += c == '\\' ? std::string("\\\\") : std::string(1, c);
    } else {
      out += c;
    }
  }
  if (quote) out += '"';
  return out;
}

}  // namespace win
