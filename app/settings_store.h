// Where the settings file lives and how it reaches the disk.
#pragma once

#include <optional>
#include <string>

// The folder (with its trailing '/') that holds the settings file for this
// run: the program folder when it is writable and the program is not an
// installed one, else $XDG_CONFIG_HOME/dazezed/
// (~/.config/dazezed/ when unset), created 0700. Empty when neither works.
std::string SettingsFolder(const std::string& programFolder);

std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes a new file beside `path` and then puts it in place of the old one,
// so that a crash or a full disk never leaves a damaged or empty file.
bool ReplaceFileContents(const std::string& path, const std::string& bytes);
