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

TTestIsolation::TTestIsolation()
    : root_(MakeTemporaryFolder("dazezed-test-XXXXXX")),
      scratch_(MakeTemporaryFolder("dazezed-scratch-XXXXXX")),
      startFolder_(std::filesystem::current_path()) {
  const char* variables[] = {"HOME",           "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                             "XDG_CACHE_HOME", "XDG_STATE_HOME",  "XDG_RUNTIME_DIR"};
  for (const char* variable : variables) {
    environment_.Set(variable, PrivateFolder(root_, variable));
  }
  // Sticky and open to all, as /tmp is.
  chmod(scratch_.c_str(), 01777);
  environment_.Set("TEST_TMPDIR", scratch_);
  environment_.Set("CUPS_SERVER", root_ / "no-cupsd.sock");
  std::filesystem::current_path(PrivateFolder(root_, "program"));
}

// The environment is put back after this, by environment_.
TTestIsolation::~TTestIsolation() {
  std::error_code ignored;
  std::filesystem::current_path(startFolder_, ignored);
  std::filesystem::remove_all(root_, ignored);
  std::filesystem::remove_all(scratch_, ignored);
}
