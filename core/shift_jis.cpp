#include "shift_jis.h"

namespace sjis {

std::size_t Find(std::string_view text, char c, std::size_t from) {
  for (std::size_t i = from; i < text.size(); i += CharLength(text, i)) {
    if (text[i] == c) return i;
  }
  return npos;
}

std::size_t FindText(std::string_view text, std::string_view needle) {
  for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) {
    if (text.substr(i, needle.size()) == needle) return i;
  }
  return npos;
}

bool ContainsByteIn(std::string_view text, char lo, char hi) {
  for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) {
    if (text[i] >= lo && text[i] <= hi) return true;
  }
  return false;
}

void UpperCaseAscii(std::string& text) {
  for (std::size_t i = 0; i < text.size(); i += CharLength(text, i)) {
    if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 'a' + 'A');
  }
}

}  // namespace sjis
