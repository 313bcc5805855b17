/*
 * Checks the quoting of a program's path for the Exec line of a desktop entry, and the reading of
 * it back. Each path in one table is written and compared, then its written form is read again, so
 * both directions must agree. Input that either side must refuse has tests of its own.
 */
#include "platform/qt/shell/desktop_entry_exec.h"
#include "case_names.h"

#include <gtest/gtest.h>

namespace win {
namespace {

using case_names::PrintTo;

struct TExecCase {
  const char* name;
  std::string path;
  std::string written;
};

class QuoteExecArgumentTest : public testing::TestWithParam<TExecCase> {};

TEST_P(QuoteExecArgumentTest, WritesWhatTheDesktopEntryRulesRead) {
  // A backslash becomes four: quoting doubles it, and the string escape doubles both again.
  EXPECT_EQ(QuoteExecArgument(GetParam().path), GetParam().written);
}

TEST_P(QuoteExecArgumentTest, ReadsBackAsThePathBeforeTheFileCode) {
  // The file code must end the argument and not join the path. "/x/100%%" has to come back with a
  // single percent sign.
  EXPECT_EQ(FirstExecArgument(GetParam().written + " %f"), GetParam().path);
}

// Reading undoes the string escapes (\\ → \) first, then the quoting.
INSTANTIATE_TEST_SUITE_P(
    Paths, QuoteExecArgumentTest,
    testing::Values(TExecCase{"Plain", "/opt/dazezed/bin/dazezed", "/opt/dazezed/bin/dazezed"},
                    TExecCase{"NonAsciiNeedsNoQuotes", "/home/先生/dazezed", "/home/先生/dazezed"},
                    TExecCase{"Space", "/home/a b/dazezed", "\"/home/a b/dazezed\""},
                    TExecCase{"ReservedWithoutEscape", "/x/a(1)&b;c", "\"/x/a(1)&b;c\""},
                    TExecCase{"DoubleQuote", "/x/say\"hi", "\"/x/say\\\\\"hi\""},
                    TExecCase{"Dollar", "/x/$HOME", "\"/x/\\\\$HOME\""},
                    TExecCase{"Backtick", "/x/`id`", "\"/x/\\\\`id\\\\`\""},
                    TExecCase{"Backslash", "/x/a\\b", "\"/x/a\\\\\\\\b\""},
                    TExecCase{"SingleQuote", "/x/it's", "\"/x/it's\""},
                    TExecCase{"PercentIsDoubled", "/x/100%", "/x/100%%"},
                    TExecCase{"PercentInQuotes", "/x/50 %f", "\"/x/50 %%f\""}),
    case_names::ByName());

TEST(QuoteExecArgument, RefusesControlCharacters) {
  // DEL, 0x7F, counts as a control character too.
  for (const char* path : {"/x/a\nb", "/x/a\tb", "/x/a\rb", "/x/a\x7F"})
    EXPECT_EQ(QuoteExecArgument(path), std::nullopt) << path;
}

TEST(FirstExecArgument, RefusesAnEmptyValueAndAnUnterminatedQuote) {
  // The second value has only a file code after its blank, so it holds no program either.
  for (const char* value : {"", " %f", "\"/x/a b %f"})
    EXPECT_EQ(FirstExecArgument(value), std::nullopt) << value;
}

}  // namespace
}  // namespace win
