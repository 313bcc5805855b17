/*
 * Cuts the text at its first zero byte, then converts it; line ends are changed on the CP932 side
 * in both directions.
 */
#include "platform/host/cf_text.h"

#include "platform/host/encoding.h"

namespace win {
namespace {

std::string_view UpToZero(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

std::string CfTextFromUtf8(std::string_view utf8) {
  return LoneLfToCrLf(Utf8ToCp932(UpToZero(utf8)));
}

std::string Utf8FromCfText(std::string_view cp932) {
  return Cp932ToUtf8(CrLfToLf(UpToZero(cp932)));
}

}  // namespace win
