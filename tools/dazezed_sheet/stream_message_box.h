// Message boxes of a program without windows: the text, in UTF-8, as one line
// on a stream (standard error). Every box is answered with OK.
#pragma once

#include <ostream>

#include "platform/ports/message_box.h"

class TStreamMessageBox : public win::TMessageBoxPort {
 public:
  explicit TStreamMessageBox(std::ostream& out) : out_(out) {}
  int MessageBox(std::string_view text, std::string_view caption, unsigned type) override;

 private:
  std::ostream& out_;
};
