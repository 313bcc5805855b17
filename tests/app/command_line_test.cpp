// The program's command line: options, `--`, the level file, and which
// language the terminal's usage is in.
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace {

// The argument is the level file for kStart and the rejected text for kUnknownOption; nullopt
// means that none is expected.
struct TLineCase {
  std::vector<std::string> arguments;
  TCommandAction action;
  std::optional<std::string> argument;
};

TEST(CommandLine, ParsesOptionsAndTheLevelFile) {
  // The first argument decides: after a file name "--help" is no longer an option, and "--version"
  // drops the file behind it. A lone "-" is a file name, and behind "--" even "--help" is one.
  const TLineCase cases[] = {
      {{}, TCommandAction::kStart, std::nullopt},
      {{"term2.nks"}, TCommandAction::kStart, "term2.nks"},
      {{"term2.nks", "--help"}, TCommandAction::kStart, "term2.nks"},
      {{"-"}, TCommandAction::kStart, "-"},
      {{"--help"}, TCommandAction::kHelp, std::nullopt},
      {{"-h"}, TCommandAction::kHelp, std::nullopt},
      {{"--version"}, TCommandAction::kVersion, std::nullopt},
      {{"--version", "term2.nks"}, TCommandAction::kVersion, std::nullopt},
      {{"--", "--x.nks"}, TCommandAction::kStart, "--x.nks"},
      {{"--", "--help"}, TCommandAction::kStart, "--help"},
      {{"--"}, TCommandAction::kStart, std::nullopt},
      {{"--x.nks"}, TCommandAction::kUnknownOption, "--x.nks"},
      {{"-v"}, TCommandAction::kUnknownOption, "-v"},
  };
  for (const TLineCase& c : cases) {
    const TCommandLine line = ParseCommandLine(c.arguments);
    // front() needs a non-empty vector, so the empty command line gets a label of its own.
    const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
    EXPECT_EQ(line.action, c.action) << shown;
    EXPECT_EQ(line.argument, c.argument) << shown;
  }
}

// A null pointer means an unset variable, which differs from one set to an empty string.
struct TLocaleCase {
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  bool japanese;
};

TEST(CommandLine, UsageLanguageFollowsTheFirstSetLocaleVariable) {
  // LC_ALL outranks LC_MESSAGES, which outranks LANG, and an empty value counts as unset. So {"",
  // "", "ja"} is decided by LANG, while "C" in LC_ALL overrides two Japanese values below it.
  const TLocaleCase cases[] = {
      {nullptr, nullptr, nullptr, false},
      {nullptr, nullptr, "ja_JP.UTF-8", true},
      {nullptr, nullptr, "C", false},
      {"", "", "ja", true},
      {nullptr, "ja_JP.UTF-8", "C", true},
      {"C", "ja_JP.UTF-8", "ja_JP.UTF-8", false},
      {"ja_JP.eucJP", nullptr, "en_US.UTF-8", true},
      {nullptr, nullptr, "en_US.UTF-8", false},
  };
  for (const TLocaleCase& c : cases) {
    // A null char pointer must not be streamed, so unset variables show as "-".
    EXPECT_EQ(MessagesAreJapanese(c.lcAll, c.lcMessages, c.lang), c.japanese)
        << (c.lcAll ? c.lcAll : "-") << ' ' << (c.lcMessages ? c.lcMessages : "-") << ' '
        << (c.lang ? c.lang : "-");
  }
}

}  // namespace
