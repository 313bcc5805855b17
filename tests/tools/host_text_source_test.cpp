// Clipboard text made from host text a part at a time: the parts joined are
// the whole-text conversion byte for byte, and a part converts only about as
// much of the host text as was asked for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/encoding.h"
#include "platform/host/host_text_source.h"
#include "tools/dazezed_sheet/sheet_clipboard.h"
#include "tools/dazezed_sheet/sheet_encoding.h"

using namespace std::string_literals;

namespace {

struct THostCase {
  const char* name;
  std::string host;
  win::THostForm form;
};

void PrintTo(const THostCase& c, std::ostream* out) { *out << c.name; }

std::string WholeConversion(const THostCase& c) {
  return win::LoneLfToCrLf(c.form == win::THostForm::kUtf8 ? win::Utf8ToCp932(c.host) : c.host);
}

std::vector<THostCase> HostCases() {
  using win::THostForm;
  return {
      {"utf8_lf", "中間\t期末\n50\t50\n40\t45\n", THostForm::kUtf8},
      {"utf8_crlf_and_lone_cr", "題\r\n中間\r期末\n\n\r\n\n", THostForm::kUtf8},
      {"utf8_unencodable", "é😀x\n〜−¥\n", THostForm::kUtf8},
      {"utf8_invalid_before_lf", "a\xE3\x81\n\xE3\n\x80\x80z\n\xF0\x9F\x98", THostForm::kUtf8},
      {"utf8_lf_first", "\n\nx", THostForm::kUtf8},
      {"utf8_nul_inside", "a\n\0b\n"s, THostForm::kUtf8},
      {"cp932_lead_byte_before_lf", "\x93\x5F\n\x81\n\r\n\x81", THostForm::kCp932},
      {"empty", "", THostForm::kUtf8},
  };
}

class HostTextParts : public testing::TestWithParam<THostCase> {};

TEST_P(HostTextParts, JoinToTheWholeConversion) {
  const THostCase& c = GetParam();
  for (std::size_t partBytes : {0, 1, 2, 3, 5, 64}) {
    SCOPED_TRACE("parts of " + std::to_string(partBytes) + " bytes");
    win::THostTextSource source(c.host, c.form);
    std::string text;
    for (int guard = 0; !source.AtEnd() && guard <= static_cast<int>(c.host.size()); ++guard) {
      source.AppendPart(text, partBytes);
    }
    EXPECT_TRUE(source.AtEnd());
    EXPECT_EQ(text, WholeConversion(c));
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, HostTextParts, testing::ValuesIn(HostCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HostTextParts, APartEndsAtTheFirstLineEndPastWhatWasAskedFor) {
  std::string host;
  for (int i = 0; i < 100000; ++i) host += "40\t45\n";
  win::THostTextSource source(host, win::THostForm::kUtf8);
  std::string text;
  source.AppendPart(text, 1000);
  EXPECT_EQ(source.HostBytesRead(), 1002u);  // 167 lines of 6 bytes
  EXPECT_EQ(text, win::LoneLfToCrLf(host.substr(0, 1002)));
  EXPECT_FALSE(source.AtEnd());
}

// The companion's clipboard hands out the sheet in parts, converted as the
// whole of it would be, until the result text replaces it.
TEST(SheetClipboard, HandsOutTheSheetAsClipboardText) {
  const std::string sheet = "\xEF\xBB\xBF点\n50\n40\n";
  const TSheetEncoding encoding = DetectSheetEncoding(sheet);
  TSheetClipboard clipboard(sheet, false, encoding);
  ASSERT_TRUE(clipboard.OpenClipboard());
  EXPECT_EQ(clipboard.GetText(), SheetToClipboardText(sheet, encoding));
  std::unique_ptr<win::TTextSource> source = clipboard.GetTextSource();
  std::string text;
  while (!source->AtEnd()) source->AppendPart(text, 1);
  EXPECT_EQ(text, SheetToClipboardText(sheet, encoding));
  ASSERT_TRUE(clipboard.EmptyClipboard());
  EXPECT_FALSE(clipboard.IsTextAvailable());
  ASSERT_TRUE(clipboard.SetText("result"));
  EXPECT_EQ(clipboard.GetText(), "result");
  clipboard.CloseClipboard();
}

TEST(SheetClipboard, EmptyInputIsAnEmptyClipboard) {
  TSheetClipboard clipboard("", true, TSheetEncoding());
  EXPECT_FALSE(clipboard.IsTextAvailable());
}

}  // namespace
