// The message box as the program's code calls it. Texts and captions are
// CP932; `type` combines a button set, an icon and MB_HELP (windows_types.h).
// The answer is IDOK, IDYES, IDNO or IDCANCEL.
#pragma once

#include <string_view>

namespace win {

class TMessageBoxPort {
 public:
  virtual ~TMessageBoxPort() = default;
  virtual int MessageBox(std::string_view text, std::string_view caption, unsigned type) = 0;
};

}  // namespace win
