// A start of the program while another instance runs: it passes its level
// file on, or has the running instance read the clipboard again, and ends.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The argument made absolute against `workingFolder`, without resolving
// symbolic links.
std::string AbsoluteArgumentPath(std::string_view argument, std::string_view workingFolder);
// The same against the process's working folder; the argument as it is when
// that folder cannot be found.
std::string AbsoluteArgumentPath(std::string_view argument);

// AbsoluteArgumentPath; nullopt when the result is longer than a request carries.
std::optional<std::string> AbsoluteLevelFilePath(std::string_view argument,
                                                 std::string_view workingFolder);

// Sends the running instance of `className` the level file named by
// `argument` (its reply waited for), or without one the request to read the
// clipboard; the exit code: 0, or 2 when the path cannot be passed on.
int SignalRunningInstance(std::string_view className, const std::optional<std::string>& argument);
