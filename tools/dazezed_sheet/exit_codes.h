// The exit codes of every subcommand of `dazezed-sheet`.
#pragma once

inline constexpr int kExitOk = 0;
// Usage, a file that cannot be read, no display, or no running program to
// take the sheet.
inline constexpr int kExitUsage = 2;
// The import refused the sheet, or no result text is there to print.
inline constexpr int kExitImportRefused = 3;
inline constexpr int kExitLevelFileRefused = 4;
