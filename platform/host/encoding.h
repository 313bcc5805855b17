// Conversions at the host boundary: CP932 inside the program, UTF-8 outside;
// CR LF inside, LF outside.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace win {

// Characters that CP932 cannot hold become '?'.
std::string Utf8ToCp932(std::string_view utf8);
// Bytes that are not valid CP932 become U+FFFD.
std::string Cp932ToUtf8(std::string_view cp932);
// The strict form, for file names: nullopt when a character has no CP932 form.
std::optional<std::string> Utf8ToCp932Exact(std::string_view utf8);

bool IsValidUtf8(std::string_view bytes);

// A lone LF becomes CR LF; an existing CR LF is kept.
std::string LoneLfToCrLf(std::string_view text);
// Every CR LF becomes LF; a lone CR is kept.
std::string CrLfToLf(std::string_view text);

}  // namespace win
