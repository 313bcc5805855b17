// What `--version` prints: the program's title and the package's version.
#pragma once

#include <string>
#include <string_view>

// "<title>\n<command> <version>\n", the title in CP932 as the program keeps it.
std::string VersionText(std::string_view command);
