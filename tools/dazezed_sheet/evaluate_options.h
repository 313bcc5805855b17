// Command line of `dazezed-sheet evaluate`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/spreadsheet_sheet/sheet_choice.h"

struct TEvaluateOptions {
  int levels = 10;
  std::optional<std::vector<int>> percent;  // levels 2..L
  int emptyLow = 0;
  std::optional<std::string> levelFile;
  bool exact = false;
  bool csv = false;     // read the input as CSV whatever its name
  TSheetChoice choice;  // the worksheet and cells of a spreadsheet file
  std::string input;    // a path, or "-" for standard input
};

// Parses the arguments after "evaluate". On error returns nullopt and sets
// `error` to a one-line reason.
std::optional<TEvaluateOptions> ParseEvaluateOptions(const std::vector<std::string>& args,
                                                     std::string& error);

// The reasons shared by every subcommand that reads one sheet.
inline constexpr const char* kNoInputReason = "no input file given (use - for standard input)";
inline constexpr const char* kSecondInputReason = "only one input file may be given";

inline constexpr const char* kEvaluateUsage =
    "usage: dazezed-sheet evaluate [--levels 10|5] [--percent P2,...,PL] [--empty-low N]\n"
    "                              [--level-file PATH] [--exact] [--csv]\n"
    "                              [--sheet NAME|N] [--range A1:H40] FILE|-\n";
