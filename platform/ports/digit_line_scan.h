// Whether a host text, once made CF_TEXT (UTF-8 or CP932 to CP932, a lone LF
// to CR LF), may hold a line after a CR that begins with a digit or a TAB:
// told from the raw bytes, in one pass and without converting anything.
#pragma once

#include <string_view>

namespace win {

// False only when no such line can exist in the converted text, whichever
// the host encoding. The converted text's lines start two bytes past a CR:
// just past the LF of a CR LF or of a lone LF, and one character (up to four
// bytes, perhaps taken as a single '?') past a lone CR. Only an ASCII byte
// becomes a digit or a TAB.
bool MayHoldDigitLine(std::string_view bytes);

}  // namespace win
