// `dazezed-sheet send` and `result` need the desktop's clipboard, so they run
// in a helper of the layer beside the program; `dazezed-sheet` itself stays
// free of Qt and of any display and only hands them over.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kDesktopHelperName = "dazezed-sheet-desktop";

bool IsDesktopSubcommand(std::string_view subcommand);

// The helper in the folder of the program at `programPath`, its real path
// (a link to it, such as bin/dazezed-sheet, already followed).
std::string DesktopHelperPath(const std::string& programPath);

// Replaces this process by the helper, given `args` (the subcommand first).
// Returns only when the helper cannot be started: the exit code, after a
// one-line reason on `err`.
int HandOverToDesktopHelper(const std::string& programPath, const std::vector<std::string>& args,
                            std::ostream& err);
