// The message box as the program's code calls it. Texts and captions are
// CP932; `type` combines a button set, an icon and MB_HELP (windows_types.h).
// The answer is IDOK, IDYES, IDNO or IDCANCEL.
#pragma once

#include <string_view>

#include "platform/base/windows_types.h"

namespace win {

class TMessageBoxPort {
 public:
  virtual ~TMessageBoxPort() = default;
  virtual int MessageBox(std::string_view text, std::string_view caption, unsigned type) = 0;
};

// A box nobody reads: every box is answered with OK, for code that needs the
// core's refusals only as its status (benchmarks, fuzzing, the companion).
class TOkMessageBox : public TMessageBoxPort {
 public:
  int MessageBox(std::string_view, std::string_view, unsigned) override { return IDOK; }
};

}  // namespace win
