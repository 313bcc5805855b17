// WinExec: the command line's program is looked for without a shell; the
// start itself goes to a fake host.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "environment_override.h"
#include "fake_shell_host.h"
#include "platform/api/shell.h"
#include "platform/base/windows_types.h"
#include "xdg_home.h"

namespace win {
namespace {

// Each test gets a new folder holding three script files: two that the owner may execute and one
// that is only readable. Assertions read the fake host's list of started programs and arguments,
// so no process is launched.
class WinExecTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    // PATH becomes this one folder, so a bare name can be found only among the files made here,
    // whatever is installed on the machine.
    environment_.Set("PATH", folder_.path().toLocal8Bit().toStdString());
    // The space in the name means that only the quotes in a command line hold the program
    // together.
    program_ = MakeFile("my calc", QFile::ReadOwner | QFile::ExeOwner);
    MakeFile("calc.exe", QFile::ReadOwner | QFile::ExeOwner);
    plain_ = MakeFile("notes.txt", QFile::ReadOwner);
  }

  // Uses EXPECT, since gtest's ASSERT macros return without a value and cannot stand in a function
  // that returns a string.
  std::string MakeFile(const QString& name, QFile::Permissions permissions) {
    const QString path = folder_.path() + "/" + name;
    EXPECT_TRUE(test::WriteTextFile(path, "#!/bin/sh\n"));
    EXPECT_TRUE(QFile::setPermissions(path, permissions));
    return path.toStdString();
  }

  QTemporaryDir folder_;
  TEnvironmentOverride environment_;
  std::string program_, plain_;
  test::TFakeShellHost host_;
};

TEST_F(WinExecTest, QuotedProgramAndArgumentsAreSplitWithoutAShell) {
  // Only double quotes group words. The dollar sign and the single quotes are ordinary characters,
  // so c$HOME and '*' must arrive unchanged.
  EXPECT_EQ(WinExec("\"" + program_ + "\" \"a b\" c$HOME '*'", SW_SHOWNORMAL), kWinExecSucceeded);
  ASSERT_EQ(host_.started.size(), 1u);
  EXPECT_EQ(host_.started[0].first, program_);
  EXPECT_EQ(host_.started[0].second, (std::vector<std::string>{"a b", "c$HOME", "'*'"}));
}

TEST_F(WinExecTest, BareNameIsLookedUpOnThePath) {
  EXPECT_EQ(WinExec("calc.exe", SW_SHOWNORMAL), kWinExecSucceeded);
  ASSERT_EQ(host_.started.size(), 1u);
  EXPECT_EQ(host_.started[0].first, folder_.path().toStdString() + "/calc.exe");
  EXPECT_TRUE(host_.started[0].second.empty());
}

TEST_F(WinExecTest, ResultCodes) {
  struct {
    std::string commandLine;
    int result;
  } const cases[] = {
      {"", ERROR_FILE_NOT_FOUND},
      {"   ", ERROR_FILE_NOT_FOUND},
      {"no-such-calculator --x", ERROR_FILE_NOT_FOUND},
      {folder_.path().toStdString() + "/gone", ERROR_FILE_NOT_FOUND},
      {folder_.path().toStdString(), ERROR_FILE_NOT_FOUND},  // a folder is no program
      {"notes.txt", ERROR_FILE_NOT_FOUND},                   // not executable, so not on PATH
      {plain_, ERROR_BAD_FORMAT},
  };
  // The same unexecutable file gives two results: by its bare name the PATH search passes it over,
  // while its full path finds it and reports the bad format.
  for (const auto& c : cases)
    EXPECT_EQ(WinExec(c.commandLine, SW_SHOWNORMAL), c.result) << c.commandLine;
  EXPECT_TRUE(host_.started.empty());
}

TEST_F(WinExecTest, ProgramThatCannotStartFails) {
  host_.startSucceeds = false;
  // WinExec reports success with a value above 31, so the failure is checked as a range and not as
  // one code.
  EXPECT_LE(WinExec("calc.exe", SW_SHOWNORMAL), 31);
}

}  // namespace
}  // namespace win
