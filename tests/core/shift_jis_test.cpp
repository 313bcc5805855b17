// Shift-JIS aware scanning: a second byte never matches, and a lead byte at
// the very end stands alone.
#include <gtest/gtest.h>

#include "core/shift_jis.h"

namespace {

TEST(ShiftJis, SecondBytesNeverMatch) {
  EXPECT_EQ(sjis::Find("\x81\t\t", '\t'), 2u);
  EXPECT_EQ(sjis::Find("\x81\r\r", '\r', 0), 2u);
  EXPECT_FALSE(sjis::ContainsByteIn("\x82\x50", '0', 'Z'));
  EXPECT_TRUE(sjis::ContainsByteIn("\x82\x50P", '0', 'Z'));
  EXPECT_TRUE(
      sjis::ContainsByteIn("\xA6"
                           "5",
                           '0', '9'));  // 0xA6 is a one-byte katakana
}

TEST(ShiftJis, LeadByteAtTheEndStandsAlone) {
  std::string text = "a\x81";
  EXPECT_EQ(sjis::CharLength(text, 1), 1u);
  EXPECT_EQ(sjis::Find(text, '\r'), sjis::npos);
  EXPECT_EQ(sjis::Find(text, '\x81'), 1u);
}

}  // namespace
