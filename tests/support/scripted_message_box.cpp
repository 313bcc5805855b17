/*
 * Expected boxes form a queue that is used strictly in order: each box shown is compared with the
 * front entry, and entries left at destruction are reported as failures.
 */
#include "scripted_message_box.h"

#include <gtest/gtest.h>

#include "platform/host/encoding.h"

TScriptedMessageBox::~TScriptedMessageBox() {
  for (const TExpected& e : expected_) ADD_FAILURE() << "message box never shown: " << e.text;
}

TScriptedMessageBox& TScriptedMessageBox::Expect(std::string textUtf8, std::string captionUtf8,
                                                 unsigned type, int answer) {
  expected_.push_back({std::move(textUtf8), std::move(captionUtf8), type, answer});
  return *this;
}

int TScriptedMessageBox::MessageBox(std::string_view text, std::string_view caption,
                                    unsigned type) {
  std::string shown = win::Cp932ToUtf8(text);
  if (expected_.empty()) {
    ADD_FAILURE() << "unexpected message box: " << shown;
    return 0;
  }
  TExpected next = expected_.front();
  // Taken off before the comparisons, so a box that differs still uses up its entry and gets that
  // entry's answer, and the next box meets the next entry.
  expected_.pop_front();
  EXPECT_EQ(shown, next.text);
  EXPECT_EQ(win::Cp932ToUtf8(caption), next.caption);
  EXPECT_EQ(type, next.type) << "style of " << shown;
  return next.answer;
}
