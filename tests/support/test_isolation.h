// A test process of its own on this machine: fresh private folders for HOME,
// the XDG folders and the runtime folder (0700), system data and
// configuration folders that hold only the system's MIME database, a working
// folder that stands for the program folder, and a print server that does not
// exist, so that no test reads or writes the user's settings, MIME database,
// running instance, files or printers, nor sees an installed program's
// launcher or a system-wide default opener. Scratch files (testing::TempDir()) go to a folder of
// their own, open to other users as /tmp is, for the tests that drop
// privileges. gtest_discover_tests runs the binary without the test
// environment, so this is done in every run, listing included. The end puts
// the environment and the working folder back and removes the folders.
#pragma once

#include <filesystem>

#include "environment_override.h"

class TTestIsolation {
 public:
  TTestIsolation();
  ~TTestIsolation();
  TTestIsolation(const TTestIsolation&) = delete;
  TTestIsolation& operator=(const TTestIsolation&) = delete;

 private:
  std::filesystem::path root_;
  std::filesystem::path scratch_;
  std::filesystem::path startFolder_;
  TEnvironmentOverride environment_;
};
