#include "settings_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "app/program_files.h"
#include "platform/files/file_replacement.h"
#include "platform/ports/regular_file_reader.h"

namespace {

bool MakeFolder(const std::string& folder, mode_t mode) {
  // A folder left by an earlier run counts as success.
  return mkdir(folder.c_str(), mode) == 0 || errno == EEXIST;
}

// Makes `folder` and every missing folder above it, each new one 0700 as the
// XDG base directory rules ask; folders already there are left as they are.
bool MakeFolders(const std::string& folder) {
  for (std::size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1)) {
    if (!MakeFolder(folder.substr(0, slash), 0700)) return false;
  }
  return MakeFolder(folder, 0700);
}

}  // namespace

std::string SettingsFolder(const std::string& programFolder) {
  if (!programFolder.empty() && !IsInstalledProgram(programFolder) &&
      access(programFolder.c_str(), W_OK) == 0)
    return programFolder;
  const char* configHome = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (configHome && *configHome) {
    base = configHome;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::string(home) + "/.config";
  } else {
    return std::string();
  }
  std::string folder = base + "/dazezed/";
  if (!MakeFolders(base) || !MakeFolder(folder, 0700)) return std::string();
  return folder;
}

TSettingsPlace SettingsPlace(const std::string& programFolder, const std::string& fileName) {
  // A program path without a folder would name the current folder.
  const std::string preset = programFolder.empty() ? std::string() : programFolder + fileName;
  const std::string folder = SettingsFolder(programFolder);
  if (folder.empty()) return {preset, std::string()};
  const std::string own = folder + fileName;
  // Once the user's own file exists it wins, and the preset beside the program is no longer read.
  if (folder == programFolder || access(own.c_str(), F_OK) == 0) return {own, own};
  return {preset, own};
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  win::TFileRead file = win::ReadRegularFile(path, win::kSettingsFileCap, false);
  if (file.status != win::TFileReadStatus::kOk) return std::nullopt;
  return std::move(file.bytes);
}

// A new settings file is the user's own: it may hold the user's name. Unlike
// a level file, it is never written into a FIFO, a device, a socket or a
// folder standing where the file should be, nor through a link to one.
bool ReplaceFileContents(const std::string& path, const std::string& bytes) {
  struct stat info {};
  if (stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return false;
  return win::ReplaceFileWhole(path, bytes, S_IRUSR | S_IWUSR);
}
