#include "cp932_limit_validator.h"

#include <algorithm>

#include "platform/host/encoding.h"

namespace win {
namespace {

// QChars of the character that ends just before `end`: a surrogate pair is one.
int CharBefore(const QString& text, int end) {
  return end >= 2 && text[end - 1].isLowSurrogate() && text[end - 2].isHighSurrogate() ? 2 : 1;
}

}  // namespace

int Cp932Length(const QString& text) {
  return static_cast<int>(Utf8ToCp932(text.toStdString()).size());
}

// The text before the change fitted, so cutting characters from just before
// the cursor, where an edit leaves it after what it inserted, restores the
// limit; the end of the text is cut only if it still does not fit.
QValidator::State TCp932LimitValidator::validate(QString& input, int& pos) const {
  if (bypass_ || maxBytes_ <= 0) return Acceptable;
  int excess = Cp932Length(input) - maxBytes_;
  while (excess > 0 && pos > 0) {
    const int size = CharBefore(input, pos);
    excess -= Cp932Length(input.mid(pos - size, size));
    input.remove(pos - size, size);
    pos -= size;
  }
  while (excess > 0 && !input.isEmpty()) {
    const int size = CharBefore(input, int(input.size()));
    excess -= Cp932Length(input.right(size));
    input.chop(size);
  }
  pos = std::min(pos, int(input.size()));
  return Acceptable;
}

}  // namespace win
