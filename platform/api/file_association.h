// The association of a program's files with the program, written the
// freedesktop way under $XDG_DATA_HOME (~/.local/share when unset): the
// program's MIME type for its file pattern, a desktop entry that opens such a
// file with the program, its icon, and the entry as the type's default
// opener. Every failure is silent: the result is false and what could be
// written stays.
#pragma once

#include <string_view>

namespace win {

// What the program registers; every text is UTF-8.
struct TFileAssociation {
  const char* mimeType = "";     // e.g. "application/x-example"
  const char* pattern = "";      // the files' glob, e.g. "*.example"
  const char* typeComment = "";  // the type's name in file managers
  const char* programName = "";  // the desktop entry's Name
  // The icon's name, which also names the MIME package and the icon file.
  const char* iconName = "";
  // The launcher an installed program comes with.
  const char* installedLauncher = "";
  // The entry of a program that runs where it lies. Its own name, so that it
  // never shadows the installed launcher (a per-user entry of the same name
  // would hide that one from the menu).
  const char* ownEntry = "";
};

// A program that runs where it lies: the MIME type, the entry
// `association.ownEntry` for `programPath` (the program's host path), the
// icon from `iconPng` (the bytes of a 48 x 48 PNG picture; empty: no icon
// file), and that entry as the default opener.
bool RegisterFileAssociation(const TFileAssociation& association, std::string_view programPath,
                             std::string_view iconPng);

// An installed program: its package brings the type, the launcher and the
// icon, so only the type's default opener is set, to the launcher.
bool RegisterInstalledAssociation(const TFileAssociation& association);

// The per-user entry exists but the program its Exec key names is gone (the
// program folder was moved or deleted): opening a file starts nothing.
bool FileAssociationIsStale(const TFileAssociation& association);

}  // namespace win
