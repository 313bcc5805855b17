// A message with one "%s" filled in. Texts are CP932: '%' is never part of
// a double-byte character, so the first "%s" is the format's own.
#pragma once

#include <string>
#include <string_view>

inline std::string FillText(std::string_view format, std::string_view text) {
  std::string filled(format);
  const std::size_t mark = filled.find("%s");
  if (mark != std::string::npos) filled.replace(mark, 2, text);
  return filled;
}
