// Eight bytes of text at a time: which of them the row scan must look at. A
// word holds text[p] to text[p + 7] with text[p] in its lowest byte, whatever
// the machine's byte order. Every test is made on the bytes' low seven bits,
// so no sum carries into the next byte.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace byte_words {

inline constexpr std::size_t kWordBytes = 8;

constexpr std::uint64_t EachByte(std::uint8_t b) { return 0x0101010101010101ULL * b; }

inline constexpr std::uint64_t kHighBits = EachByte(0x80);

// Loaded by memcpy: the text need not be aligned.
inline std::uint64_t LoadWord(const char* p) {
  std::uint64_t word;
  std::memcpy(&word, p, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// The high bit of every byte of `low7` (bytes below 0x80) that is at least
// `lo` (0 to 0x80).
constexpr std::uint64_t AtLeast(std::uint64_t low7, std::uint8_t lo) {
  return (low7 + EachByte(static_cast<std::uint8_t>(0x80 - lo))) & kHighBits;
}

constexpr std::uint64_t InRange(std::uint64_t low7, std::uint8_t lo, std::uint8_t hi) {
  return AtLeast(low7, lo) & ~AtLeast(low7, static_cast<std::uint8_t>(hi + 1));
}

// The high bit of every byte the row scan stops at: 0x80 and above (a lead
// byte or a one-byte kana), TAB, LF, a digit, 'E' or 'e'.
constexpr std::uint64_t ScanStops(std::uint64_t word) {
  const std::uint64_t low7 = word & ~kHighBits;
  const std::uint64_t folded = low7 | EachByte(0x20);  // 'E' becomes 'e'
  return (word & kHighBits) | InRange(low7, '\t', '\n') | InRange(low7, '0', '9') |
         InRange(folded, 'e', 'e');
}

// Index of the lowest byte marked in `marks` (high bits only); 8 when none is.
constexpr int FirstMarked(std::uint64_t marks) { return std::countr_zero(marks) / 8; }

}  // namespace byte_words
