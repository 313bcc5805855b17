// CF_TEXT at the desktop's edge: CP932 with CR LF inside the program, UTF-8
// with LF on the desktop. CF_TEXT ends at its zero byte on either side.
#pragma once

#include <string>
#include <string_view>

namespace win {

// What CP932 cannot hold becomes '?'; a lone LF becomes CR LF.
std::string CfTextFromUtf8(std::string_view utf8);
// CR LF becomes LF.
std::string Utf8FromCfText(std::string_view cp932);

}  // namespace win
