// The text the test clipboard owner serves: ASCII lines of 64 bytes, LF
// ended, each different from its neighbours, so that a lost, doubled or
// reordered chunk shows.
#pragma once

#include <cstddef>
#include <string>

inline std::string OwnerPattern(std::size_t bytes) {
  std::string text(bytes, '\n');
  for (std::size_t i = 0; i < bytes; ++i) {
    if (i % 64 != 63) text[i] = static_cast<char>('a' + (i / 64 + i % 64) % 26);
  }
  return text;
}
