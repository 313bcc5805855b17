// A message box nobody reads: every box is answered with OK, so a harness can
// drive the refusals of the core as fast as the core can produce them.
#pragma once

#include "platform/message_box.h"
#include "platform/windows_types.h"

class TOkMessageBox : public win::TMessageBoxPort {
 public:
  int MessageBox(std::string_view, std::string_view, unsigned) override { return win::IDOK; }
};
