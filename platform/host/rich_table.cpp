/*
 * Builds an RTF or an HTML table from lines of tab-separated UTF-8. Both forms cut the text with
 * Lines and Split, so they agree on rows and cells, and differ in how they escape a field. The RTF
 * comes out as plain ASCII, with other characters written as numbers, while the HTML keeps the
 * UTF-8 bytes. The pieces are views into the caller's text, which must stay alive during the call.
 */
#include "platform/host/rich_table.h"

#include <cstdint>
#include <vector>

namespace win {
namespace {

// Calc's default cell font and size, so that pasted cells look like typed
// ones; without a size Calc chose 6.8 pt in some cells and 12 pt in others.
constexpr char kRtfHeader[] =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Liberation Sans;}}"
    "\\uc1\\f0\\fs20\n";
constexpr int kRtfCellWidth = 1200;  // twips: Calc takes its own column widths

// Gives one part more than there are separators: empty text is one empty part, and "a\t" is "a"
// and an empty one.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::vector<std::string_view> Lines(std::string_view text) {
  // One final LF ends the last line and starts no new one: "a\n" is one row, "a\n\n" is two.
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  std::vector<std::string_view> lines = Split(text, '\n');
  for (std::string_view& line : lines) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  }
  return lines;
}

// The next code point of valid UTF-8; an invalid byte stands for U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const int length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  // A stray continuation byte or a sequence cut off by the end costs one byte, so reading picks up
  // again at the next.
  if (length == 0 || at + length > text.size()) {
    ++at;
    return 0xFFFD;
  }
  // The mask strips the length bits from the lead byte: E3 81 82 starts with 3, then gives 0xC1
  // and 0x3042.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) {
      ++at;
      return 0xFFFD;
    }
    code = code << 6 | (next & 0x3F);
  }
  at += length;
  return code;
}

// RTF's \uN takes a signed 16-bit number, followed by one fallback character.
void AppendRtfUnit(std::string& out, std::uint16_t unit) {
  out += "\\u" + std::to_string(static_cast<std::int16_t>(unit)) + "?";
}

void AppendRtfText(std::string& out, std::string_view field) {
  for (std::size_t at = 0; at < field.size();) {
    const char32_t code = NextCodePoint(field, at);
    if (code == '\\' || code == '{' || code == '}') {
      out += '\\';
      out += static_cast<char>(code);
    } else if (code >= 0x20 && code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x10000) {
      // Control characters land here as well, so a stray CR cannot pass for a line end of the RTF
      // source.
      AppendRtfUnit(out, static_cast<std::uint16_t>(code));
    } else {
      // Beyond 16 bits a surrogate pair is needed: U+1F600 leaves 0xF600, which splits into 0xD83D
      // and 0xDE00.
      const char32_t high = code - 0x10000;
      AppendRtfUnit(out, static_cast<std::uint16_t>(0xD800 + (high >> 10)));
      AppendRtfUnit(out, static_cast<std::uint16_t>(0xDC00 + (high & 0x3FF)));
    }
  }
}

void AppendRtfRow(std::string& out, std::string_view line) {
  const std::vector<std::string_view> fields = Split(line, '\t');
  out += "\\trowd";
  for (std::size_t i = 1; i <= fields.size(); ++i) {
    // \cellx takes the cell's right edge, not its width, so the numbers add up: 1200, 2400, 3600.
    out += "\\cellx" + std::to_string(i * kRtfCellWidth);
  }
  out += '\n';
  for (std::string_view field : fields) {
    // The closing space ends the control word; without it a field's first letters would be read as
    // part of \intbl.
    out += "\\pard\\intbl ";
    AppendRtfText(out, field);
    out += "\\cell\n";
  }
  out += "\\row\n";
}

void AppendHtmlText(std::string& out, std::string_view field) {
  for (char c : field) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        // Bytes of longer UTF-8 characters are all 0x80 or above, so they match no case and pass
        // unchanged.
        out += c;
    }
  }
}

}  // namespace

std::string RtfTableFromText(std::string_view utf8) {
  std::string out = kRtfHeader;
  for (std::string_view line : Lines(utf8)) AppendRtfRow(out, line);
  // Closes the group that kRtfHeader opens.
  out += "}\n";
  return out;
}

// Gnumeric reads the page as Latin-1 without the charset.
std::string HtmlTableFromText(std::string_view utf8) {
  std::string out = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"></head><body>\n<table>\n";
  for (std::string_view line : Lines(utf8)) {
    out += "<tr>";
    for (std::string_view field : Split(line, '\t')) {
      out += "<td>";
      AppendHtmlText(out, field);
      out += "</td>";
    }
    out += "</tr>\n";
  }
  out += "</table>\n</body></html>\n";
  return out;
}

}  // namespace win
