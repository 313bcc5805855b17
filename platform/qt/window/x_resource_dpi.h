// Xft.dpi from the X server's resource database, read before Qt connects.
#pragma once

#include <optional>
#include <string>

namespace win {

// The value as text, or none: no X display, no database or no Xft.dpi in it.
// Costs one connection and one round trip to the server.
std::optional<std::string> ReadXftDpi();

}  // namespace win
