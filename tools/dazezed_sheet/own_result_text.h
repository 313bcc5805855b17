// Whether clipboard text is a result text of the program's: recognised by
// the import itself, which refuses such a text when it is pasted back.
#pragma once

#include <string>

bool IsOwnResultText(std::string cp932);
