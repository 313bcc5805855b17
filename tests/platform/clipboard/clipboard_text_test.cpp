// CF_TEXT conversions at the desktop's edge.
#include "clipboard_text.h"

#include <gtest/gtest.h>

#include "../../support/case_names.h"
#include "platform/host/encoding.h"

namespace {

using case_names::PrintTo;

using namespace win;

// Serves both directions: reading turns desktop into cfText, writing turns cfText into desktop.
struct TTextCase {
  const char* name;
  std::string desktop;  // UTF-8 as other programs hold it
  std::string cfText;   // UTF-8 of the CP932 bytes the program sees
};

class ReadingTheDesktopClipboard : public ::testing::TestWithParam<TTextCase> {};

TEST_P(ReadingTheDesktopClipboard, GivesCp932WithCrLf) {
  const TTextCase& c = GetParam();
  // Compares CP932 bytes, so a character without a CP932 form shows up as its question mark.
  EXPECT_EQ(CfTextFromHost(QString::fromStdString(c.desktop)), Utf8ToCp932(c.cfText));
}

// Only a bare LF gains a CR: "a\rb\n" becomes "a\rb\r\n". An emoji is two UTF-16 units but must
// give one question mark. The explicit length 5 keeps the bytes behind the zero in the input, to
// show that they are cut.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadingTheDesktopClipboard,
    ::testing::Values(TTextCase{"SheetFromASpreadsheet", "組\t番\t国語\n1\t1\t80\n",
                                "組\t番\t国語\r\n1\t1\t80\r\n"},
                      TTextCase{"CrLfKept", "a\r\nb", "a\r\nb"},
                      TTextCase{"LoneCrKept", "a\rb\n", "a\rb\r\n"},
                      TTextCase{"AccentBecomesQuestionMark", "élève\n", "?l?ve\r\n"},
                      TTextCase{"EmojiIsOneQuestionMark", "😀点", "?点"},
                      TTextCase{"EndsAtZeroByte", std::string("ab\0cd", 5), "ab"}),
    case_names::ByName());

class WritingTheDesktopClipboard : public ::testing::TestWithParam<TTextCase> {};

TEST_P(WritingTheDesktopClipboard, GivesUtf8WithLf) {
  const TTextCase& c = GetParam();
  EXPECT_EQ(HostFromCfText(Utf8ToCp932(c.cfText)).toStdString(), c.desktop);
}

// The second CP932 byte of "表" is 0x5C, the backslash, which must not be taken for a character of
// its own.
INSTANTIATE_TEST_SUITE_P(
    Texts, WritingTheDesktopClipboard,
    ::testing::Values(TTextCase{"ResultText", "\n素点合計\t評価\n", "\r\n素点合計\t評価\r\n"},
                      TTextCase{"LoneCrKept", "a\rb", "a\rb"},
                      TTextCase{"DoubleByteWithBackslashTrail", "表示\n", "表示\r\n"},
                      TTextCase{"EndsAtZeroByte", "ab", std::string("ab\0cd", 5)}),
    case_names::ByName());

}  // namespace
