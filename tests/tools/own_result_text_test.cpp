// The result text is recognised as the import recognises it when it is
// pasted back, and nothing else is.
#include <gtest/gtest.h>

#include "platform/host/encoding.h"
#include "sheet_text.h"
#include "tools/dazezed_sheet/own_result_text.h"

namespace {

const std::string kResult = ReadTestData("two_classes_result_5levels.cp932.txt");
const std::string kSheet = ReadTestData("two_classes_sheet.cp932.txt");

TEST(OwnResultText, OnlyTheProgramsResultTextIsOwn) {
  // An empty text would make the searches below return npos, and the substr that starts from one
  // of them would throw.
  ASSERT_FALSE(kResult.empty());
  // The end of the header line, looked for from the first character that is no line break, so
  // blank lines at the top are not taken for it. The cut case searches again from two bytes
  // further on, which keeps the header and the scale line with its CR LF.
  const std::size_t firstLineEnd = kResult.find("\r\n", kResult.find_first_not_of("\r\n"));
  struct {
    const char* name;
    std::string text;
    bool own;
  } cases[] = {
      {"result text", kResult, true},
      {"result text cut after its scale line",
       kResult.substr(0, kResult.find("\r\n", firstLineEnd + 2) + 2), true},
      {"score sheet", kSheet, false},
      {"nothing", "", false},
      {"header only", win::Utf8ToCp932("素点合計\t評価\r\n"), false},
      {"header in a longer line", "x" + kResult.substr(kResult.find_first_not_of("\r\n")), false},
      {"result text with LF only", win::CrLfToLf(kResult), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsOwnResultText(c.text), c.own) << c.name;
}

}  // namespace
