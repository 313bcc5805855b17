/*
 * Both searches walk whole characters from a character start; begun on a second byte, they could
 * misread everything after it.
 */
#include "core/shift_jis.h"

namespace sjis {

std::size_t Find(std::string_view text, char c, std::size_t from) {
  for (std::size_t i = from; i < text.size(); i += CharLength(text, i)) {
    if (text[i] == c) return i;
  }
  return npos;
}

bool ContainsByteIn(std::string_view text, char lo, char hi) {
  for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) {
    if (text[i] >= lo && text[i] <= hi) return true;
  }
  return false;
}

}  // namespace sjis
