// Files beside the program and the support page's two names.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "app/program_files.h"
#include "app/settings_store.h"
#include "environment_override.h"

namespace {

TEST(ProgramFiles, NamedAfterTheProgramInItsFolder) {
  TProgramFiles files = ProgramFilesFor("/home/t/.local/opt/dazezed");
  EXPECT_EQ(files.folder, "/home/t/.local/opt/");
  EXPECT_EQ(files.helpPath, "/home/t/.local/opt/dazezed.HLP");
  EXPECT_EQ(files.supportPagePath, "/home/t/.local/opt/dazezed.html");
  EXPECT_EQ(files.hiddenSupportPagePath, "/home/t/.local/opt/dazezed.NET");
  // The folder has a dot of its own, which must survive: only the extension of the last path
  // component is replaced, so .bin gives way to .NET.
  EXPECT_EQ(ProgramFilesFor("/opt/my.apps/dazezed.bin").hiddenSupportPagePath,
            "/opt/my.apps/dazezed.NET");
}

TEST(SupportPage, VisibleWhileRunningHiddenOtherwise) {
  std::string folder = testing::TempDir() + "support_page_test/";
  // The result is not checked, because the folder may remain from an earlier run. The two lines
  // after the paths are built then set the starting state afresh: a hidden page and no visible
  // one.
  mkdir(folder.c_str(), 0700);
  TProgramFiles files = ProgramFilesFor(folder + "dazezed");
  std::ofstream(files.hiddenSupportPagePath) << "page";
  unlink(files.supportPagePath.c_str());

  BringBackSupportPage(files);
  EXPECT_EQ(ReadWholeFile(files.supportPagePath), "page");
  // No value means the file is absent, which shows that the page was moved and not copied.
  EXPECT_FALSE(ReadWholeFile(files.hiddenSupportPagePath));

  HideSupportPage(files);
  EXPECT_EQ(ReadWholeFile(files.hiddenSupportPagePath), "page");
  EXPECT_FALSE(ReadWholeFile(files.supportPagePath));

  // A page already visible is never replaced by the hidden one.
  std::ofstream(files.supportPagePath) << "newer";
  // Both names exist now, the hidden page still holding "page" from the step before, and both must
  // keep their contents.
  BringBackSupportPage(files);
  EXPECT_EQ(ReadWholeFile(files.supportPagePath), "newer");
  EXPECT_EQ(ReadWholeFile(files.hiddenSupportPagePath), "page");
}

// A writable folder with the install step's marker: the program keeps its
// settings in the user's folder and renames nothing beside itself.
TEST(InstalledProgram, NeverWritesIntoItsFolder) {
  const std::string folder = testing::TempDir() + "installed_program_test/";
  const std::string config = testing::TempDir() + "installed_program_config";
  mkdir(folder.c_str(), 0700);
  mkdir(config.c_str(), 0700);
  TEnvironmentOverride environment;
  // The settings folder is looked up under this variable, so pointing it at the test's folder
  // keeps the user's real configuration out of the result.
  environment.Set("XDG_CONFIG_HOME", config);
  TProgramFiles files = ProgramFilesFor(folder + "dazezed");
  // A marker left by an earlier run would make the first half see an installed program.
  unlink((folder + kInstalledMarkerName).c_str());
  EXPECT_FALSE(IsInstalledProgram(folder));
  EXPECT_EQ(SettingsFolder(folder), folder);

  // The temporary stream creates an empty file and closes it at once; the marker counts by its
  // presence, without content.
  std::ofstream(folder + kInstalledMarkerName);
  std::ofstream(files.supportPagePath) << "shipped";
  unlink(files.hiddenSupportPagePath.c_str());
  EXPECT_TRUE(IsInstalledProgram(folder));
  EXPECT_EQ(SettingsFolder(folder), config + "/dazezed/");
  // Without the marker this same call would rename the page to its hidden name, as the test above
  // shows.
  HideSupportPage(files);
  EXPECT_EQ(ReadWholeFile(files.supportPagePath), "shipped");
  EXPECT_FALSE(ReadWholeFile(files.hiddenSupportPagePath));

  // The reverse state, with only the hidden page present, is the one in which an unmarked program
  // would bring it back.
  std::ofstream(files.hiddenSupportPagePath) << "hidden";
  unlink(files.supportPagePath.c_str());
  BringBackSupportPage(files);
  EXPECT_FALSE(ReadWholeFile(files.supportPagePath));
  EXPECT_EQ(ReadWholeFile(files.hiddenSupportPagePath), "hidden");
}

}  // namespace
