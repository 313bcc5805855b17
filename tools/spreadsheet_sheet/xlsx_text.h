// Text as a workbook stores it: characters XML cannot carry (CR, TAB, other
// controls) written as "_xHHHH_", and "_x005F_" for a literal underscore
// that would otherwise start such an escape.
#pragma once

#include <string>
#include <string_view>

std::string DecodeXlsxEscapes(std::string_view stored);
