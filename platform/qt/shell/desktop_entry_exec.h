// Writing a program path into a desktop entry's Exec key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace win {

// One Exec argument as the file must hold it: quoted when it has a reserved
// character, '"', '`', '$' and '\' escaped inside the quotes, '%' doubled,
// and every backslash doubled again for the key's string value. nullopt for
// control characters, which an Exec argument cannot carry.
std::optional<std::string> QuoteExecArgument(std::string_view argument);

// The first argument of an Exec key's value as the file holds it, with the
// string value's escapes and the quoting undone: the program the entry
// starts. nullopt for an empty value or an unterminated quote.
std::optional<std::string> FirstExecArgument(std::string_view value);

}  // namespace win
