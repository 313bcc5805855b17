/*
 * Chooses where the settings are read and written, and moves the bytes. SettingsPlace builds on
 * SettingsFolder, which may create folders as it looks, so even asking for the place can change
 * the disk. Reading and writing take separate paths because a preset is read from one folder and
 * saved to another.
 */
#include "settings_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "app/program_files.h"
#include "platform/file_replacement.h"

namespace {

bool MakeFolder(const std::string& folder, mode_t mode) {
  // A folder left by an earlier run counts as success.
  return mkdir(folder.c_str(), mode) == 0 || errno == EEXIST;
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
    // mkdir makes one level only, so the parent comes first. Its result can be ignored: if it is
    // missing, making the folder below fails too.
    MakeFolder(base, 0700);
  } else {
    return std::string();
  }
  std::string folder = base + "/dazezed/";
  if (!MakeFolder(folder, 0700)) return std::string();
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
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

// A new settings file is the user's own: it may hold the user's name.
bool ReplaceFileContents(const std::string& path, const std::string& bytes) {
  return win::ReplaceFileWhole(path, bytes, S_IRUSR | S_IWUSR);
}
