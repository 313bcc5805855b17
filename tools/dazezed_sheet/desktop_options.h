// Command lines of `dazezed-sheet send` and `dazezed-sheet result`, the
// subcommands that need the desktop's clipboard.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/spreadsheet_sheet/sheet_choice.h"

struct TSendOptions {
  bool csv = false;     // read the input as CSV whatever its name
  TSheetChoice choice;  // the worksheet and cells of a spreadsheet file
  std::string input;    // a path, or "-" for standard input
};

// How `result` prints the result text: as UTF-8 text, as the clipboard's
// CF_TEXT bytes (CP932 with CR LF), or as the table Copy offers beside the
// text in HTML or RTF.
enum class TResultFormat { kText, kExact, kHtml, kRtf };

struct TResultOptions {
  TResultFormat format = TResultFormat::kText;
};

// Parse the arguments after the subcommand. On error return nullopt and set
// `error` to a one-line reason.
std::optional<TSendOptions> ParseSendOptions(const std::vector<std::string>& args,
                                             std::string& error);
std::optional<TResultOptions> ParseResultOptions(const std::vector<std::string>& args,
                                                 std::string& error);

inline constexpr const char* kSendUsage =
    "usage: dazezed-sheet send [--csv] [--sheet NAME|N] [--range A1:H40] FILE|-\n";
inline constexpr const char* kResultUsage = "usage: dazezed-sheet result [--exact|--html|--rtf]\n";
