/*
 * Every change first records the variable's current value, and the destructor replays the records
 * from newest to oldest, so a variable changed several times ends with its earliest recorded
 * value.
 */
#include "environment_override.h"

#include <stdlib.h>

void TEnvironmentOverride::Remember(const std::string& name) {
  const char* old = getenv(name.c_str());
  // Copied into a string because a later setenv or unsetenv may invalidate getenv's pointer;
  // nullopt keeps "not set" apart from "set but empty".
  previous_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
}

void TEnvironmentOverride::Set(const std::string& name, const std::string& value) {
  Remember(name);
  setenv(name.c_str(), value.c_str(), 1);
}

void TEnvironmentOverride::Unset(const std::string& name) {
  Remember(name);
  unsetenv(name.c_str());
}

TEnvironmentOverride::~TEnvironmentOverride() {
  // Reverse iterators rather than views::reverse, which clang 14 rejects
  // over libstdc++ 12's vector.
  for (auto change = previous_.rbegin(); change != previous_.rend(); ++change) {
    const auto& [name, value] = *change;
    if (value) {
      setenv(name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(name.c_str());
    }
  }
}
