// CF_TEXT made from host text a part at a time, byte for byte as the
// whole-text conversion makes it: UTF-8 (or CP932, taken as it is) becomes
// CP932, a lone LF becomes CR LF. Every part ends just after an LF of the host
// text, or at its end: neither conversion carries anything across an LF, so
// the parts joined are the whole text converted.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ports/text_source.h"

namespace win {

enum class THostForm { kUtf8, kCp932 };

class THostTextSource : public TTextSource {
 public:
  // `host` must outlive the source.
  THostTextSource(std::string_view host, THostForm form) : host_(host), form_(form) {}
  // `bytes` counts host bytes.
  void AppendPart(std::string& text, std::size_t bytes) override;
  bool AtEnd() const override { return read_ == host_.size(); }
  bool MayHoldDigitLine() const override;
  std::size_t HostBytesRead() const { return read_; }

 private:
  std::string_view host_;
  THostForm form_;
  std::size_t read_ = 0;
};

}  // namespace win
