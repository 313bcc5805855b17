// Files that live beside the program, named after it: the program's file name
// cut at its first "." (a Linux program has none) plus an extension.
#pragma once

#include <string>

struct TProgramFiles {
  std::string folder;                 // with its trailing '/'
  std::string baseName;               // "dazezed"
  std::string helpPath;               // baseName + ".HLP": the folder of our help pages
  std::string supportPagePath;        // "dazezed.html"
  std::string hiddenSupportPagePath;  // baseName + ".NET", at start and at exit alike
};

TProgramFiles ProgramFilesFor(const std::string& programPath);

// The install step puts this marker beside an installed program. Such a
// program never writes into its folder: its settings live in the user's
// folder, its support page is shipped visible, and it writes no desktop
// entry of its own.
inline constexpr char kInstalledMarkerName[] = "dazezed.installed";
bool IsInstalledProgram(const std::string& programFolder);

// The support page is visible while the program runs and hidden otherwise.
// Each is a plain rename that fails, silently, when its target exists; an
// installed program renames nothing.
void BringBackSupportPage(const TProgramFiles& files);
void HideSupportPage(const TProgramFiles& files);
