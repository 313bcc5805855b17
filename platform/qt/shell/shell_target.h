// What ShellExecute and FindExecutable were given: a local file, resolved to
// an absolute path, or an address with a scheme.
#pragma once

#include <string>
#include <string_view>

namespace win {

struct TShellTarget {
  bool isAddress = false;
  std::string text;  // the absolute path, or the address as given
};

// A scheme needs two characters at least, so "C:x" stays a file name;
// "file:" addresses become paths.
TShellTarget ResolveShellTarget(std::string_view file, std::string_view directory);

}  // namespace win
