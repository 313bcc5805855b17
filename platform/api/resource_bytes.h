// The bytes of a file compiled into the program's resources ("icons/x.png"),
// empty when there is none.
#pragma once

#include <string>
#include <string_view>

namespace win {

std::string ResourceBytes(std::string_view name);

}  // namespace win
