// A message box that a test scripts: each expected box (text, caption and
// style, written in UTF-8) with the answer to give. A box that was not
// expected, or an expected one that never came, fails the test.
#pragma once

#include <deque>
#include <string>

#include "platform/ports/message_box.h"

class TScriptedMessageBox : public win::TMessageBoxPort {
 public:
  ~TScriptedMessageBox() override;
  TScriptedMessageBox& Expect(std::string textUtf8, std::string captionUtf8, unsigned type,
                              int answer);
  int MessageBox(std::string_view text, std::string_view caption, unsigned type) override;

 private:
  struct TExpected {
    std::string text, caption;
    unsigned type;
    int answer;
  };
  std::deque<TExpected> expected_;
};
