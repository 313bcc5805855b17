// How a refused sheet is reported on standard error, first line.
#pragma once

#include <string>
#include <string_view>

// "status N: MESSAGE", N the import's status, MESSAGE its text in UTF-8.
std::string RefusalLine(int status, std::string_view message);
