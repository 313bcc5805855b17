// A message with one "%s" filled in. Texts are CP932: '%' is never part of
// a double-byte character, so the first "%s" is the format's own.
#pragma once

#include <string>
#include <string_view>

inline std::string FillText(std::string_view format, std::string_view text) {
  const std::size_t mark = format.find("%s");
  if (mark == std::string_view::npos) return std::string(format);
  std::string filled(format.substr(0, mark));
  filled += text;
  filled += format.substr(mark + 2);
  return filled;
}
