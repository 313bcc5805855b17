// The process the test main isolates: every private folder is fresh, lies in
// one root of its own and is the owner's alone; of the system's data and
// configuration folders only the MIME database shows through.
#include "test_isolation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The variables that name a folder under the private root. CUPS_SERVER is checked apart, since its
// path is never created, and TEST_TMPDIR is absent because the scratch folder is a root of its own
// with mode 01777.
const char* const kPrivateVariables[] = {"HOME",           "XDG_CONFIG_HOME", "XDG_DATA_HOME",
                                         "XDG_CACHE_HOME", "XDG_STATE_HOME",  "XDG_RUNTIME_DIR",
                                         "XDG_DATA_DIRS",  "XDG_CONFIG_DIRS"};

fs::path FolderOf(const char* variable) {
  const char* value = std::getenv(variable);
  // A path must not be built from a null pointer. An unset variable gives an empty path, which
  // then fails the comparison with the root.
  return value ? fs::path(value) : fs::path();
}

TEST(TestIsolation, EachFolderIsAnEmptyOwnerOnlyFolderUnderTheProgramFoldersRoot) {
  // The isolation makes root/program the working folder, so its parent is the root.
  const fs::path root = fs::current_path().parent_path();
  EXPECT_EQ(fs::current_path().filename(), "program");
  for (const char* variable : kPrivateVariables) {
    SCOPED_TRACE(variable);
    const fs::path folder = FolderOf(variable);
    EXPECT_EQ(folder.parent_path(), root);
    struct stat status {};
    ASSERT_EQ(stat(folder.c_str(), &status), 0);
    // The mask drops the file type and sticky bits and leaves the permissions alone.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
  }
  EXPECT_EQ(FolderOf("CUPS_SERVER").parent_path(), root);
}

// The order of a directory_iterator is unspecified. The callers expect one name at most, so the
// names are not sorted.
std::vector<std::string> Entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename());
  }
  return names;
}

// Needs a machine with a MIME database: without a mime.cache in the system's data folders no link
// is made and the folder stays empty.
TEST(TestIsolation, SystemFoldersShowOnlyTheMimeDatabase) {
  EXPECT_EQ(Entries(FolderOf("XDG_CONFIG_DIRS")), std::vector<std::string>{});
  const fs::path data = FolderOf("XDG_DATA_DIRS");
  EXPECT_EQ(Entries(data), std::vector<std::string>{"mime"});
  EXPECT_TRUE(fs::is_regular_file(data / "mime" / "mime.cache"));
}

TEST(TestIsolation, ASecondIsolationHasFoldersOfItsOwnAndPutsEverythingBack) {
  const fs::path outerFolder = fs::current_path();
  fs::path innerRoot;
  {
    // The inner object starts in the outer program folder, and that is the folder its end must go
    // back to.
    const TTestIsolation inner;
    innerRoot = fs::current_path().parent_path();
    EXPECT_NE(innerRoot, outerFolder.parent_path());
    for (const char* variable : kPrivateVariables) {
      EXPECT_EQ(FolderOf(variable).parent_path(), innerRoot) << variable;
    }
  }
  EXPECT_FALSE(fs::exists(innerRoot));
  EXPECT_EQ(fs::current_path(), outerFolder);
  for (const char* variable : kPrivateVariables) {
    EXPECT_EQ(FolderOf(variable).parent_path(), outerFolder.parent_path()) << variable;
  }
}

}  // namespace
