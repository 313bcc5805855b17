// Scoped environment changes: however often a variable changed in the scope,
// the end leaves it as it was before, set or not.
#include "environment_override.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace {

std::optional<std::string> Value(const char* name) {
  const char* value = getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

TEST(EnvironmentOverride, EveryVariableEndsAsItWasBeforeTheScope) {
  setenv("DAZEZED_TEST_SET_BEFORE", "before", 1);
  unsetenv("DAZEZED_TEST_UNSET_BEFORE");
  {
    TEnvironmentOverride environment;
    environment.Set("DAZEZED_TEST_UNSET_BEFORE", "first");
    environment.Unset("DAZEZED_TEST_UNSET_BEFORE");
    environment.Set("DAZEZED_TEST_UNSET_BEFORE", "second");
    environment.Unset("DAZEZED_TEST_SET_BEFORE");
    environment.Set("DAZEZED_TEST_SET_BEFORE", "inside");
    EXPECT_EQ(Value("DAZEZED_TEST_UNSET_BEFORE"), "second");
    EXPECT_EQ(Value("DAZEZED_TEST_SET_BEFORE"), "inside");
  }
  EXPECT_EQ(Value("DAZEZED_TEST_UNSET_BEFORE"), std::nullopt);
  EXPECT_EQ(Value("DAZEZED_TEST_SET_BEFORE"), "before");
  unsetenv("DAZEZED_TEST_SET_BEFORE");
}

}  // namespace
