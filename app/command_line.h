// The program's command line: an optional level file, `--help`/`-h`,
// `--version`, and `--` before a level file whose name begins with '-'.
#pragma once

#include <optional>
#include <string>
#include <vector>

enum class TCommandAction { kStart, kHelp, kVersion, kUnknownOption };

struct TCommandLine {
  TCommandAction action = TCommandAction::kStart;
  // The level file for kStart; the option itself for kUnknownOption.
  std::optional<std::string> argument;
};

// The arguments after the program's name. The first level file counts; an
// option after it, or after `--`, is a level file's name too.
TCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Whether the terminal's messages are Japanese: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty begins with "ja".
bool MessagesAreJapanese(const char* lcAll, const char* lcMessages, const char* lang);

// The usage `--help` prints, in UTF-8: Japanese or English.
std::string ProgramUsage(bool japanese);
