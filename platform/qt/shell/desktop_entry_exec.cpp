#include "desktop_entry_exec.h"

namespace win {
namespace {

constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

// The escapes of a string value: \s, \n, \t, \r and \\.
std::string UnescapeStringValue(std::string_view value) {
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept.
    if (value[i] != '\\' || i + 1 == value.size()) {
      out += value[i];
      continue;
    }
    const char next = value[++i];
    out += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
  }
  return out;
}

}  // namespace

// For example, /opt/my app$1/50% is quoted for its space and becomes "/opt/my app\\$1/50%%". Every
// character of kEscapedInQuotes must also be in kReserved, or it would go out unescaped.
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

std::optional<std::string> FirstExecArgument(std::string_view value) {
  const std::string exec = UnescapeStringValue(value);
  const bool quoted = !exec.empty() && exec[0] == '"';
  std::string argument;
  for (std::size_t i = quoted ? 1 : 0; i < exec.size(); ++i) {
    const char c = exec[i];
    if (quoted && c == '"') return argument;
    if (!quoted && c == ' ') break;
    // A backslash inside quotes, or a doubled %, gives the next character.
    const bool escaped = quoted && c == '\\' && i + 1 < exec.size();
    const bool percent = c == '%' && i + 1 < exec.size() && exec[i + 1] == '%';
    if (escaped || percent) {
      argument += exec[++i];
    } else {
      argument += c;
    }
  }
  if (quoted || argument.empty()) return std::nullopt;
  return argument;
}

}  // namespace win
