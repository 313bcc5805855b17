// The companion's input, whole, in one buffer read in large blocks: sized
// beforehand where the input is a regular file. The text ends at its first
// NUL, as CF_TEXT does: reading stops there. A named file is taken only if it
// is a regular file, opened without blocking; standard input stays a stream.
#pragma once

#include <istream>
#include <optional>
#include <string>

// On failure nullopt, with `error` set to a one-line reason.
std::optional<std::string> ReadFileBytes(const std::string& path, std::string& error);
std::optional<std::string> ReadDescriptorBytes(int fd, std::string& error);
std::string ReadStreamBytes(std::istream& in);
