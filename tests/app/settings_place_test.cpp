// Where a run reads and writes its settings file: beside a writable program,
// else in the per-user folder, starting from a preset beside the program
// while the per-user file does not exist; nowhere at all, and never in the
// current folder, when no folder can be written. Root may write anywhere, so
// a read-only program folder is tried as the user nobody.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/settings_store.h"
#include "environment_override.h"

namespace {

constexpr uid_t kNobody = 65534;
constexpr const char* kFile = "dazezed.INI";

// Runs `check` as a user who cannot write the folders root made: in a child
// as nobody when this is root. False when the check failed or could not run.
bool AsOrdinaryUser(const std::function<bool()>& check) {
  if (geteuid() != 0) return check();
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    const bool passed = setgid(kNobody) == 0 && setuid(kNobody) == 0 && check();
    _exit(passed ? 0 : 1);
  }
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class SettingsPlaceTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = testing::TempDir() + "settings_place_XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    ASSERT_EQ(chmod(root_.c_str(), 0755), 0);
    program_ = root_ + "/program/";
    config_ = root_ + "/config";
    ASSERT_EQ(mkdir(program_.c_str(), 0755), 0);
    // Open to nobody, so that the per-user folder can be made in it.
    ASSERT_EQ(mkdir(config_.c_str(), 0777), 0);
    ASSERT_EQ(chmod(config_.c_str(), 0777), 0);
    std::ofstream(program_ + kFile) << "preset\r\n";
    environment_.Set("XDG_CONFIG_HOME", config_);
  }

  void TearDown() override { std::filesystem::remove_all(root_); }

  std::string Own() const { return config_ + "/dazezed/" + kFile; }
  std::string Preset() const { return program_ + kFile; }

  std::string root_, program_, config_;
  TEnvironmentOverride environment_;
};

TEST_F(SettingsPlaceTest, WritableProgramFolderIsTheOnePlace) {
  const TSettingsPlace place = SettingsPlace(program_, kFile);
  EXPECT_EQ(place.readPath, Preset());
  EXPECT_EQ(place.writePath, Preset());
}

TEST_F(SettingsPlaceTest, FirstPerUserRunStartsFromThePresetBesideTheProgram) {
  EXPECT_TRUE(AsOrdinaryUser([&] {
    const TSettingsPlace place = SettingsPlace(program_, kFile);
    return place.readPath == Preset() && place.writePath == Own();
  }));
}

TEST_F(SettingsPlaceTest, ExistingPerUserFileWinsOverThePreset) {
  EXPECT_TRUE(AsOrdinaryUser([&] {
    const TSettingsPlace first = SettingsPlace(program_, kFile);
    std::ofstream(Own()) << "own\r\n";
    const TSettingsPlace place = SettingsPlace(program_, kFile);
    return first.readPath == Preset() && place.readPath == Own() && place.writePath == Own();
  }));
}

TEST_F(SettingsPlaceTest, NoWritableFolderReadsThePresetAndWritesNowhere) {
  // A file where the per-user folder's parent should be: no folder can be made.
  const std::string blocked = root_ + "/blocked";
  std::ofstream(blocked) << "";
  environment_.Set("XDG_CONFIG_HOME", blocked + "/config");
  EXPECT_TRUE(AsOrdinaryUser([&] {
    const TSettingsPlace place = SettingsPlace(program_, kFile);
    return place.readPath == Preset() && place.writePath.empty();
  }));
}

TEST_F(SettingsPlaceTest, WithoutAnyFolderNothingIsReadOrWritten) {
  environment_.Unset("XDG_CONFIG_HOME");
  environment_.Unset("HOME");
  const TSettingsPlace place = SettingsPlace("", kFile);
  EXPECT_EQ(place.readPath, "");
  EXPECT_EQ(place.writePath, "");
}

}  // namespace
