/*
 * Hands out a viewed text in consecutive parts.
 */
#include "platform/ports/text_source.h"

#include <algorithm>

#include "platform/ports/digit_line_scan.h"

namespace win {

void TViewTextSource::AppendPart(std::string& text, std::size_t bytes) {
  // The rest caps the part: of 10 bytes with 8 read, asking for 4 gives 2.
  const std::size_t length = std::min(bytes, text_.size() - read_);
  text.append(text_.substr(read_, length));
  read_ += length;
}

bool TViewTextSource::MayHoldDigitLine() const { return win::MayHoldDigitLine(text_); }

}  // namespace win
