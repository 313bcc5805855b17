// Shift-JIS aware scanning: second bytes never match and are never changed.
#include <gtest/gtest.h>

#include "core/shift_jis.h"

namespace {

TEST(ShiftJis, SecondBytesNeverMatch) {
  // テ (0x83 0x65) + "nd": the 'e' is a second byte.
  std::string text =
      "\x83"
      "eND\x83"
      "E";
  EXPECT_EQ(sjis::FindText(text, "END"), sjis::npos);
  EXPECT_EQ(sjis::FindText("x" + text + "END", "END"), 7u);
  EXPECT_EQ(sjis::Find("\x81\t\t", '\t'), 2u);
  EXPECT_FALSE(sjis::ContainsByteIn("\x82\x50", '0', 'Z'));
  EXPECT_TRUE(sjis::ContainsByteIn("\x82\x50P", '0', 'Z'));
}

TEST(ShiftJis, UpperCasingLeavesSecondBytesAlone) {
  std::string text =
      "end\x83"
      "e\xE0"
      "a\xA6"
      "b";  // 0xA6 is a one-byte katakana
  sjis::UpperCaseAscii(text);
  EXPECT_EQ(text,
            "END\x83"
            "e\xE0"
            "a\xA6"
            "B");
}

TEST(ShiftJis, LeadByteAtTheEndStandsAlone) {
  std::string text = "a\x81";
  EXPECT_EQ(sjis::CharLength(text, 1), 1u);
  EXPECT_EQ(sjis::Find(text, '\r'), sjis::npos);
  EXPECT_EQ(sjis::FindText(text, "\x81"), 1u);
}

}  // namespace
