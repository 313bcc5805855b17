/*
 * Walks forward through the host text, converting one run of whole lines per call.
 */
#include "platform/host/host_text_source.h"

#include <algorithm>

#include "platform/host/encoding.h"
#include "platform/ports/digit_line_scan.h"

namespace win {

void THostTextSource::AppendPart(std::string& text, std::size_t bytes) {
  if (AtEnd()) return;
  const std::size_t last = read_ + std::min(std::max<std::size_t>(bytes, 1), host_.size() - read_);
  // Starting at last - 1 lets a part that already ends on an LF stop there: in "ab\ncd", asking
  // for 1 or 3 bytes gives "ab\n".
  const std::size_t lf = host_.find('\n', last - 1);
  const std::size_t end = lf == std::string_view::npos ? host_.size() : lf + 1;
  const std::string_view part = host_.substr(read_, end - read_);
  read_ = end;
  text += LoneLfToCrLf(form_ == THostForm::kUtf8 ? Utf8ToCp932(part) : std::string(part));
}

bool THostTextSource::MayHoldDigitLine() const { return win::MayHoldDigitLine(host_); }

}  // namespace win
