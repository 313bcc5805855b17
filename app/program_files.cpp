/*
 * Derives the paths beside the program from its path by string work alone, then swaps the support
 * page between two names by renaming. Both renames stop early for an installed program and share
 * one helper that reports nothing back.
 */
#include "program_files.h"

#include <fcntl.h>
#include <stdio.h>  // NOLINT(modernize-deprecated-headers): glibc's renameat2
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

// A rename that never replaces an existing file.
void RenameIfFree(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
  // An unsupported flag gives one of these two errors; any other, such as EEXIST for a taken name,
  // ends the attempt.
  if (errno != EINVAL && errno != ENOSYS) return;
  // File systems without RENAME_NOREPLACE: link and unlink keep the same promise.
  if (link(from.c_str(), to.c_str()) == 0) unlink(from.c_str());
}

}  // namespace

TProgramFiles ProgramFilesFor(const std::string& programPath) {
  TProgramFiles files;
  std::size_t slash = programPath.rfind('/');
  files.folder = slash == std::string::npos ? std::string() : programPath.substr(0, slash + 1);
  std::string name = programPath.substr(files.folder.size());
  // Without a dot, find gives npos and the whole name stays; "/opt/x/dazezed.bin" gives "dazezed".
  files.baseName = name.substr(0, name.find('.'));
  std::string stem = files.folder + files.baseName;
  files.helpPath = stem + ".HLP";
  files.supportPagePath = files.folder + "dazezed.html";
  files.hiddenSupportPagePath = stem + ".NET";
  return files;
}

bool IsInstalledProgram(const std::string& programFolder) {
  // With an empty folder the marker would be looked for in the current folder.
  return !programFolder.empty() &&
         access((programFolder + kInstalledMarkerName).c_str(), F_OK) == 0;
}

void BringBackSupportPage(const TProgramFiles& files) {
  if (IsInstalledProgram(files.folder)) return;
  RenameIfFree(files.hiddenSupportPagePath, files.supportPagePath);
}

void HideSupportPage(const TProgramFiles& files) {
  if (IsInstalledProgram(files.folder)) return;
  RenameIfFree(files.supportPagePath, files.hiddenSupportPagePath);
}
