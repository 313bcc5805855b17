/*
 * Swaps LC_ALL just long enough for Qt to read its system locale, then restores it.
 */
#include "japanese_locale.h"

#include <QLocale>
#include <cstdlib>
#include <optional>
#include <string>

namespace win {

void UseJapaneseLocale() {
  const char* userValue = std::getenv("LC_ALL");
  // Copied because setenv may invalidate getenv's pointer; nullopt keeps an unset variable apart
  // from an empty one.
  const std::optional<std::string> saved =
      userValue ? std::optional<std::string>(userValue) : std::nullopt;
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  (void)QLocale::system();
  if (saved) {
    setenv("LC_ALL", saved->c_str(), 1);
  } else {
    unsetenv("LC_ALL");
  }
  QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
}

}  // namespace win
