// The core's owner-less message box, shown through the modal seam.
#pragma once

#include "platform/ports/message_box.h"

namespace win {

class TModalMessageBox : public TMessageBoxPort {
 public:
  int MessageBox(std::string_view text, std::string_view caption, unsigned type) override;
};

}  // namespace win
