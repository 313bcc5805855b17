// Host-boundary conversions and the companion's encoding detection.
#include <gtest/gtest.h>

#include "platform/host/encoding.h"
#include "tools/dazezed_sheet/sheet_encoding.h"

namespace {

TEST(Encoding, Cp932RoundTripAndUnencodableCharacters) {
  const std::string utf8 = "評価 Ａ組";
  EXPECT_EQ(win::Cp932ToUtf8(win::Utf8ToCp932(utf8)), utf8);
  // Characters that other Shift-JIS encoders refuse.
  EXPECT_EQ(win::Utf8ToCp932("〜−¥"), "\x81\x60\x81\x7C\x5C");
  // One question mark for each character, not for each byte: the emoji takes four bytes in UTF-8
  // and still gives one.
  EXPECT_EQ(win::Utf8ToCp932("é😀x"), "??x");
  EXPECT_FALSE(win::Utf8ToCp932Exact("é"));
  // 0x81 opens a two-byte character; with nothing after it, it becomes U+FFFD.
  EXPECT_EQ(win::Cp932ToUtf8("a\x81"), "a\xEF\xBF\xBD");
}

TEST(Encoding, LineEnds) {
  // An LF that already follows a CR must not get a second one.
  EXPECT_EQ(win::LoneLfToCrLf("a\nb\r\nc\n"), "a\r\nb\r\nc\r\n");
  EXPECT_EQ(win::CrLfToLf("a\r\nb\rc\r\n"), "a\nb\rc\n");
}

TEST(SheetEncoding, DetectsAndRestoresTheInputsForm) {
  TSheetEncoding utf8Lf = DetectSheetEncoding("点\n50\n");
  EXPECT_TRUE(utf8Lf.utf8);
  EXPECT_FALSE(utf8Lf.crlf);
  // The byte order mark is dropped on the way to the clipboard and does not come back in the
  // output.
  EXPECT_EQ(SheetToClipboardText("\xEF\xBB\xBF点\n", utf8Lf), "\x93\x5F\r\n");
  EXPECT_EQ(ClipboardTextToOutput("\x93\x5F\r\n", utf8Lf), "点\n");

  // 0x93 cannot begin a UTF-8 character, which rules UTF-8 out.
  TSheetEncoding cp932CrLf = DetectSheetEncoding("\x93\x5F\r\n");
  EXPECT_FALSE(cp932CrLf.utf8);
  EXPECT_TRUE(cp932CrLf.crlf);
  EXPECT_EQ(ClipboardTextToOutput("\x93\x5F\r\n", cp932CrLf), "\x93\x5F\r\n");
}

}  // namespace
