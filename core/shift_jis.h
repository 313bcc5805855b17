// Shift-JIS aware byte scanning. A lead byte (0x81-0x9F, 0xE0-0xFC) carries
// the byte after it; that second byte never matches a search and is never
// changed. A lead byte that is the very last byte stands alone.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sjis {

inline constexpr std::size_t npos = std::string_view::npos;

constexpr bool IsLeadByte(unsigned char b) {
  return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the character at `pos` (1 or 2), never reaching past the text.
constexpr std::size_t CharLength(std::string_view text, std::size_t pos) {
  return IsLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
}

// The first single-byte character `c` at or after `from` (a character start).
std::size_t Find(std::string_view text, char c, std::size_t from = 0);

// Whether a single-byte character of the text lies in [lo, hi].
bool ContainsByteIn(std::string_view text, char lo, char hi);

}  // namespace sjis
