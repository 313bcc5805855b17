// Readable fixtures: UTF-8 literals turned into the program's CP932 bytes.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// CP932 bytes of a UTF-8 text.
std::string Sjis(std::string_view utf8);
// CP932 lines, each ended with CR LF.
std::string SheetLines(std::initializer_list<std::string_view> utf8Lines);
// A file of tests/data, byte for byte.
std::string ReadTestData(const std::string& name);
