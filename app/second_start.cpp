/*
 * Turns a level file argument into an absolute path, which holds whatever the running instance's
 * working folder is, and sends it there as a request. Without an argument only the clipboard
 * request goes out. A path that cannot be built or is too long is reported on standard error, and
 * nothing is sent.
 */
#include "app/second_start.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "core/instance_requests.h"
#include "platform/api/single_instance.h"

std::string AbsoluteArgumentPath(std::string_view argument, std::string_view workingFolder) {
  // An absolute argument replaces the folder: "/a" with "b.txt" gives "/a/b.txt", with "/c/b.txt"
  // just "/c/b.txt".
  return (std::filesystem::path(workingFolder) / argument).string();
}

std::string AbsoluteArgumentPath(std::string_view argument) {
  std::error_code error;
  const std::filesystem::path workingFolder = std::filesystem::current_path(error);
  // Joined to the folder, an empty argument would name the folder itself.
  if (error || argument.empty()) return std::string(argument);
  return AbsoluteArgumentPath(argument, workingFolder.string());
}

std::optional<std::string> AbsoluteLevelFilePath(std::string_view argument,
                                                 std::string_view workingFolder) {
  std::string path = AbsoluteArgumentPath(argument, workingFolder);
  if (path.size() > kLevelFilePathCap) return std::nullopt;
  return path;
}

int SignalRunningInstance(std::string_view className, const std::optional<std::string>& argument) {
  if (!argument) {
    win::SendToRunningInstance(className, kReadClipboardRequest);
    return 0;
  }
  std::error_code error;
  // Looked up here because the one-argument overload hides a failure by returning the argument
  // unchanged.
  const std::filesystem::path workingFolder = std::filesystem::current_path(error);
  if (error) {
    std::cerr << "dazezed: cannot find the working folder: " << error.message() << '\n';
    return 2;
  }
  const std::optional<std::string> path = AbsoluteLevelFilePath(*argument, workingFolder.string());
  if (!path) {
    std::cerr << "dazezed: the level file's path is longer than " << kLevelFilePathCap
              << " bytes\n";
    return 2;
  }
  win::SendRequestToRunningInstance(className, {kOpenLevelFileRequest, 0, 0, *path});
  return 0;
}
