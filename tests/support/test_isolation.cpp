#include "test_isolation.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

namespace {

std::filesystem::path MakeTemporaryFolder(const char* prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / prefix).string();
  if (!mkdtemp(pattern.data())) {
    std::perror("dazezed tests: no private folder");
    std::abort();
  }
  return pattern;
}

std::filesystem::path PrivateFolder(const std::filesystem::path& root, const char* name) {
  const std::filesystem::path folder = root / name;
  mkdir(folder.c_str(), 0700);
  return folder;
}

}  // namespace

void TTestIsolation::Set(const char* variable, const std::filesystem::path& value) {
  const char* old = getenv(variable);
  previous_.emplace_back(variable, old ? std::optional<std::string>(old) : std::nullopt);
  setenv(variable, value.c_str(), 1);
}

TTestIsolation::TTestIsolation()
    : root_(MakeTemporaryFolder("dazezed-test-XXXXXX")),
      scratch_(MakeTemporaryFolder("dazezed-scratch-XXXXXX")),
      startFolder_(std::filesystem::current_path()) {
  const char* variables[] = {"HOME",           "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                             "XDG_CACHE_HOME", "XDG_STATE_HOME",  "XDG_RUNTIME_DIR"};
  for (const char* variable : variables) {
    Set(variable, PrivateFolder(root_, variable));
  }
  // Sticky and open to all, as /tmp is.
  chmod(scratch_.c_str(), 01777);
  Set("TEST_TMPDIR", scratch_);
  Set("CUPS_SERVER", root_ / "no-cupsd.sock");
  std::filesystem::current_path(PrivateFolder(root_, "program"));
}

TTestIsolation::~TTestIsolation() {
  for (const auto& [variable, value] : previous_) {
    if (value) {
      setenv(variable.c_str(), value->c_str(), 1);
    } else {
      unsetenv(variable.c_str());
    }
  }
  std::error_code ignored;
  std::filesystem::current_path(startFolder_, ignored);
  std::filesystem::remove_all(root_, ignored);
  std::filesystem::remove_all(scratch_, ignored);
}
