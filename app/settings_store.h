// Where the settings file lives and how it reaches the disk.
#pragma once

#include <optional>
#include <string>

// The folder (with its trailing '/') that holds the settings file for this
// run: the program folder when it is writable and the program is not an
// installed one, else $XDG_CONFIG_HOME/dazezed/
// (~/.config/dazezed/ when unset), created 0700 with any missing folders
// above it. Empty when neither works.
std::string SettingsFolder(const std::string& programFolder);

// Where one run reads the settings file `fileName` and where it writes it.
struct TSettingsPlace {
  std::string readPath;   // empty: nothing is read, the start is a first run
  std::string writePath;  // empty: nothing is written
};

// Both are the file in SettingsFolder, with two exceptions: a per-user file
// that does not exist yet is read from beside the program (a preset), and
// when no folder can be written, the preset is read and nothing is written.
TSettingsPlace SettingsPlace(const std::string& programFolder, const std::string& fileName);

// The settings file's bytes; nullopt when it cannot be opened, is no regular
// file or is longer than any settings file (win::kSettingsFileCap).
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes a new file beside `path` and then puts it in place of the old one,
// so that a crash or a full disk never leaves a damaged or empty file (see
// platform/files/file_replacement.h). False, writing nothing, when `path` names
// something other than a regular file.
bool ReplaceFileContents(const std::string& path, const std::string& bytes);
