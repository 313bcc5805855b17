// Environment variables set or removed for a scope: the end puts each back as
// it was, even when a test stops at a failed assertion.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

class TEnvironmentOverride {
 public:
  TEnvironmentOverride() = default;
  ~TEnvironmentOverride();
  TEnvironmentOverride(const TEnvironmentOverride&) = delete;
  TEnvironmentOverride& operator=(const TEnvironmentOverride&) = delete;

  void Set(const std::string& name, const std::string& value);
  void Unset(const std::string& name);

 private:
  void Remember(const std::string& name);

  // Values before each change, put back last change first.
  std::vector<std::pair<std::string, std::optional<std::string>>> previous_;
};
