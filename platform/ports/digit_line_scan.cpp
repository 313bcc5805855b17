#include "platform/ports/digit_line_scan.h"

#include <algorithm>
#include <cstddef>

namespace win {

namespace {

// Bytes past a CR that may become the start of a line after it.
constexpr std::size_t kReachAfterCr = 5;

// Bytes looked at between two checks for a find: the loop over them has no
// exit, so that the compiler can take many bytes at a time.
constexpr std::size_t kBlockBytes = 4096;

// A CR with no LF after it: the line after it starts one character on. A CR
// LF's line starts just past the LF.
unsigned LoneCr(const unsigned char* b, std::size_t j) {
  return static_cast<unsigned>(b[j] == '\r') & static_cast<unsigned>(b[j + 1] != '\n');
}

unsigned DigitOrTab(unsigned char c) {
  return static_cast<unsigned>(c == '\t') |
         static_cast<unsigned>(static_cast<unsigned>(c - '0') < 10u);
}

bool StartsDigitLine(const unsigned char* b, std::size_t i) {
  unsigned mark = b[i - 1] == '\n';
  for (std::size_t k = 1; k <= std::min(i, kReachAfterCr); ++k) mark |= LoneCr(b, i - k);
  return (DigitOrTab(b[i]) & mark) != 0;
}

// Bytes [from, to), each with kReachAfterCr bytes before it.
bool AnyInBlock(const unsigned char* b, std::size_t from, std::size_t to) {
  unsigned hit = 0;
  for (std::size_t i = from; i < to; ++i) {
    const unsigned mark = static_cast<unsigned>(b[i - 1] == '\n') | LoneCr(b, i - 1) |
                          LoneCr(b, i - 2) | LoneCr(b, i - 3) | LoneCr(b, i - 4) | LoneCr(b, i - 5);
    hit |= DigitOrTab(b[i]) & mark;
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
