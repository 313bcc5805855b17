// The association of level files with the program, written the freedesktop
// way under $XDG_DATA_HOME (~/.local/share when unset): the MIME type
// application/x-dazezed-define for *.nks, the desktop entry dazezed.desktop
// that opens such a file with the program, its icon, and the entry as the
// type's default opener. Every failure is silent: the result is false and
// what could be written stays.
#pragma once

#include <string_view>

namespace win {

inline constexpr char kLevelFileMimeType[] = "application/x-dazezed-define";
inline constexpr char kDesktopEntryName[] = "dazezed.desktop";

// `programPath` is the program's host path; `iconPng` the bytes of a 48 x 48
// PNG picture (empty: no icon file is written).
bool RegisterFileAssociation(std::string_view programPath, std::string_view iconPng);

}  // namespace win
