#include "test_isolation.h"

#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <sstream>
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

// The shared MIME database of the data folders as the system gives them,
// empty when none has one.
std::filesystem::path SystemMimeFolder() {
  const char* dirs = getenv("XDG_DATA_DIRS");
  std::istringstream folders(dirs && *dirs ? dirs : "/usr/local/share:/usr/share");
  for (std::string folder; std::getline(folders, folder, ':');) {
    const std::filesystem::path mime = std::filesystem::path(folder) / "mime";
    if (!folder.empty() && std::filesystem::exists(mime / "mime.cache")) return mime;
  }
  return {};
}

// Data folders of their own that hold the system's MIME database and nothing
// else: file types are known, but no installed program, launcher or default
// opener is seen.
std::filesystem::path PrivateDataDirs(const std::filesystem::path& root) {
  const std::filesystem::path folder = PrivateFolder(root, "XDG_DATA_DIRS");
  const std::filesystem::path mime = SystemMimeFolder();
  std::error_code ignored;
  if (!mime.empty()) std::filesystem::create_directory_symlink(mime, folder / "mime", ignored);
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
  environment_.Set("XDG_DATA_DIRS", PrivateDataDirs(root_));
  environment_.Set("XDG_CONFIG_DIRS", PrivateFolder(root_, "XDG_CONFIG_DIRS"));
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
