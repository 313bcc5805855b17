// The level file's name as the main window's caption shows it.
#pragma once

#include <string>

// The file-name part of a host path without its extension (from the name's
// last "."), in CP932 with '?' for what CP932 cannot hold: "a.b.nks" -> "a.b".
std::string LevelFileCaptionName(const std::string& hostPath);
