// The printing texts' "%s" places filled in, one value each, in order.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace win {

inline std::string FillIn(std::string_view format, std::initializer_list<std::string_view> values) {
  std::string text;
  const auto* value = values.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format.substr(i, 2) == "%s" && value != values.end()) {
      text += *value++;
      ++i;
    } else {
      text += format[i];
    }
  }
  return text;
}

}  // namespace win
