// The association of level files with the program, written the freedesktop
// way under $XDG_DATA_HOME (~/.local/share when unset): the MIME type
// application/x-dazezed-define for *.nks, a desktop entry that opens such a
// file with the program, its icon, and the entry as the type's default
// opener. Every failure is silent: the result is false and what could be
// written stays.
#pragma once

#include <string_view>

namespace win {

inline constexpr char kLevelFileMimeType[] = "application/x-dazezed-define";
// The launcher an installed program comes with.
inline constexpr char kInstalledLauncherName[] = "dazezed.desktop";
// The entry of a program that runs where it lies. Its own name, so that it
// never shadows the installed launcher (a per-user entry of the same name
// would hide that one from the menu).
inline constexpr char kOwnEntryName[] = "dazezed-uninstalled.desktop";

// A program that runs where it lies: the MIME type, the entry kOwnEntryName
// for `programPath` (the program's host path), the icon from `iconPng` (the
// bytes of a 48 x 48 PNG picture; empty: no icon file), and that entry as
// the default opener.
bool RegisterFileAssociation(std::string_view programPath, std::string_view iconPng);

// An installed program: its package brings the type, the launcher and the
// icon, so only the type's default opener is set, to the launcher.
bool RegisterInstalledAssociation();

// The per-user entry exists but the program its Exec key names is gone (the
// program folder was moved or deleted): opening a level file starts nothing.
bool FileAssociationIsStale();

}  // namespace win
