#include "digit_line_scan.h"

#include <algorithm>
#include <cstddef>

namespace win {

namespace {

// Bytes past a CR that may become the start of a line after it.
constexpr std::size_t kReachAfterCr = 5;

// Bytes looked at between two checks for a find: the loop over them has no
// exit, so that the compiler can take many bytes at a time.
constexpr std::size_t kBlockBytes = 4096;

bool StartsDigitLine(const unsigned char* b, std::size_t i) {
  const unsigned char c = b[i];
  const bool digit = c == '\t' || static_cast<unsigned char>(c - '0') < 10;
  bool mark = b[i - 1] == '\n';
  for (std::size_t k = 1; k <= kReachAfterCr; ++k) mark = mark || (k <= i && b[i - k] == '\r');
  return digit && mark;
}

// Bytes [from, to), each with kReachAfterCr bytes before it.
bool AnyInBlock(const unsigned char* b, std::size_t from, std::size_t to) {
  unsigned hit = 0;
  for (std::size_t i = from; i < to; ++i) {
    const unsigned char c = b[i];
    const unsigned digit = (c == '\t') | (static_cast<unsigned char>(c - '0') < 10);
    const unsigned mark = (b[i - 1] == '\n') | (b[i - 1] == '\r') | (b[i - 2] == '\r') |
                          (b[i - 3] == '\r') | (b[i - 4] == '\r') | (b[i - 5] == '\r');
    hit |= digit & mark;
  }
  return hit != 0;
}

}  // namespace

bool MayHoldDigitLine(std::string_view bytes) {
  const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t head = std::min(bytes.size(), kReachAfterCr);
  for (std::size_t i = 1; i < head; ++i) {
    if (StartsDigitLine(b, i)) return true;
  }
  for (std::size_t from = head; from < bytes.size(); from += kBlockBytes) {
    if (AnyInBlock(b, from, std::min(bytes.size(), from + kBlockBytes))) return true;
  }
  return false;
}

}  // namespace win
