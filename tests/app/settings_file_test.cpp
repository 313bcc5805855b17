// The settings file: written and read back, the missing optional lines, the
// first-run decisions and the screen-dependent defaults, and a write that
// fails without harming the old file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "app/settings_file.h"
#include "app/settings_store.h"
#include "core_texts.h"
#include "environment_override.h"
#include "non_regular_files.h"
#include "scratch_folder.h"
#include "sheet_text.h"

namespace {

// Checks the text form of the settings and the functions that store it. FormatSettings writes the
// values as CRLF lines under the program title; ParseSettings reads them back, or returns nothing
// when the run has to count as the first. FirstRunSettings then supplies values that depend on the
// screen size. The reading tests cut or edit the text made from Sample, while the store tests work
// on real files and folders below the test temp folder.
const std::string_view kTitle = core_texts::kProgramTitle;

// The optional fields differ from what a missing line yields, so a lost line shows. The width has
// a fraction and levelFileDir is not the folder of levelFilePath, because these two do not survive
// a round trip.
TSettingsValues Sample() {
  TSettingsValues v;
  v.windowX = 50;
  v.windowY = -8;
  v.windowWidth = 924.4f;
  v.subWinX = 734;
  v.subWinY = 50;
  v.subWinTextWidth = 251;
  v.subWinLineHeight = 14;
  v.emptyLowLevels = 2;
  v.userName = Sjis("山田 花子");
  v.levelCount = 5;
  v.percent5[0] = 20;
  v.percent10[8] = 3;
  v.cursorSet = 1;
  v.levelFilePath = "/home/hanako/成績/二学期.nks";
  v.internetLink = true;
  v.calculatorPath = "gnome-calculator";
  v.paperSize = 9;
  v.orientation = 2;
  v.levelFileDir = "/old/folder/";
  v.era = 2;
  return v;
}

// The text of a settings file with only its first `count` lines.
std::string FirstLines(const std::string& text, int count) {
  std::size_t end = 0;
  // Each pass moves end behind the next line break, so the text must hold at least count of them.
  for (int i = 0; i < count; ++i) end = text.find("\r\n", end) + 2;
  return text.substr(0, end);
}

TEST(SettingsFile, ReadsBackWhatItWroteButWidthAndFolder) {
  TSettingsValues v = Sample();
  std::string text = FormatSettings(v, kTitle);
  EXPECT_EQ(text.substr(0, kTitle.size() + 2), std::string(kTitle) + "\r\n");
  auto back = ParseSettings(text, kTitle);
  ASSERT_TRUE(back);
  // The width is written without its fraction: 924.4 comes back as 924.
  EXPECT_EQ(back->windowWidth, 924.0f);
  // The folder is taken from the level file's path, not from the /old/folder/ that was set.
  EXPECT_EQ(back->levelFileDir, "/home/hanako/成績/");
  // With the two known differences undone, equal texts prove that the other written fields
  // survived.
  back->windowWidth = v.windowWidth;
  back->levelFileDir = v.levelFileDir;
  EXPECT_EQ(FormatSettings(*back, kTitle), text);
  EXPECT_EQ(back->userName, v.userName);
  EXPECT_EQ(back->paperSize, 9);
  EXPECT_EQ(back->orientation, 2);
}

TEST(SettingsFile, LinesFromTwentyFiveOnMayBeMissing) {
  std::string text = FormatSettings(Sample(), kTitle);
  // 24 lines are the shortest file accepted; the first-run test shows 23 being refused.
  auto shortFile = ParseSettings(FirstLines(text, 24), kTitle);
  ASSERT_TRUE(shortFile);
  EXPECT_EQ(shortFile->cursorSet, 0);
  EXPECT_EQ(shortFile->levelFilePath, "");
  EXPECT_FALSE(shortFile->internetLink);
  EXPECT_EQ(shortFile->calculatorPath, "calc.exe");
  // Paper size and orientation stay unset rather than 0, so a caller can tell a missing line from
  // a stored value.
  EXPECT_FALSE(shortFile->paperSize);
  EXPECT_FALSE(shortFile->orientation);
  EXPECT_EQ(shortFile->levelFileDir, "");
  EXPECT_EQ(shortFile->era, 0);

  auto noEra = ParseSettings(FirstLines(text, 31), kTitle);
  ASSERT_TRUE(noEra);
  EXPECT_EQ(noEra->cursorSet, 1);
  EXPECT_EQ(noEra->era, 0);
}

TEST(SettingsFile, FirstRunWhenTitleDiffersOrFileIsShort) {
  std::string text = FormatSettings(Sample(), kTitle);
  EXPECT_FALSE(ParseSettings("", kTitle));
  EXPECT_FALSE(ParseSettings(FirstLines(text, 23), kTitle));
  std::string otherVersion = text;
  // The replacement has the same length and touches only the title line, so the refusal can come
  // from nothing but the title.
  otherVersion.replace(otherVersion.find("3.11a"), 5, "3.10 ");
  EXPECT_FALSE(ParseSettings(otherVersion, kTitle));
}

TEST(SettingsFile, ReadingRules) {
  std::string text = FormatSettings(Sample(), kTitle);
  auto replaceLine = [&text](int number, const std::string& value) {
    std::string edited = text;
    std::size_t start = 0;
    for (int i = 1; i < number; ++i) start = edited.find("\r\n", start) + 2;
    edited.replace(start, edited.find("\r\n", start) - start, value);
    return *ParseSettings(edited, kTitle);
  };
  EXPECT_EQ(replaceLine(26, "null").levelFilePath, "");
  EXPECT_TRUE(replaceLine(27, "-3").internetLink);
  EXPECT_FALSE(replaceLine(27, "0").internetLink);
  // Leading blanks are skipped and the number ends at the first character that does not fit, so
  // the px is ignored.
  EXPECT_EQ(replaceLine(2, "  -12px").windowX, -12);
  EXPECT_EQ(replaceLine(4, " 1000.6").windowWidth, 1000.6f);
  // A level count of 7 gives 10, and the out-of-range cursor set and era below give 0; the file
  // itself is still accepted.
  EXPECT_EQ(replaceLine(11, "7").levelCount, 10);
  EXPECT_EQ(replaceLine(25, "3").cursorSet, 0);
  EXPECT_EQ(replaceLine(32, "-1").era, 0);
  // The value is cut to 16 bits: 70000 − 65536 = 4464.
  EXPECT_EQ(replaceLine(29, "70000").paperSize, static_cast<std::int16_t>(70000));
  // A value longer than any buffer is kept whole and the next line stays its own.
  std::string longName(400, 'a');
  TSettingsValues longValues = replaceLine(10, longName);
  EXPECT_EQ(longValues.userName, longName);
  EXPECT_EQ(longValues.levelCount, 5);
  // A bare LF ends lines as well.
  std::string lf;
  for (char c : text) {
    if (c != '\r') lf += c;
  }
  ASSERT_TRUE(ParseSettings(lf, kTitle));
  EXPECT_EQ(ParseSettings(lf, kTitle)->era, 2);
}

TEST(SettingsFile, FirstRunPositionsFollowTheScreen) {
  struct {
    int width, height, windowX, windowY;
    float windowWidth;
    int subWinX;
  } screens[] = {{640, 480, 0, 0, 640, 350}, {1024, 768, 50, 238, 924, 734}};
  // In both rows the distribution window starts 290 left of the screen's right edge: 640 − 290 =
  // 350 and 1024 − 290 = 734. On the larger screen the main window leaves 50 free on each side,
  // 1024 − 100 = 924.
  for (const auto& s : screens) {
    TSettingsValues v = FirstRunSettings(s.width, s.height);
    EXPECT_EQ(v.windowX, s.windowX);
    EXPECT_EQ(v.windowY, s.windowY);
    EXPECT_EQ(v.windowWidth, s.windowWidth);
    EXPECT_EQ(v.subWinX, s.subWinX);
    EXPECT_EQ(v.subWinY, 50);
    EXPECT_EQ(v.cursorSet, 2);
    EXPECT_EQ(v.era, 1);
    EXPECT_EQ(v.levelCount, 10);
  }
}

TEST(SettingsStore, FailedWriteLeavesTheOldFile) {
  std::string path = testing::TempDir() + "settings_replace_test.INI";
  ASSERT_TRUE(ReplaceFileContents(path, "old\r\n"));
  ASSERT_TRUE(ReplaceFileContents(path, "new\r\n"));
  EXPECT_EQ(ReadWholeFile(path), "new\r\n");
  // The fresh file cannot be created where a folder stands in its way.
  ASSERT_EQ(mkdir((path + ".new").c_str(), 0700), 0);
  EXPECT_FALSE(ReplaceFileContents(path, "lost\r\n"));
  EXPECT_EQ(ReadWholeFile(path), "new\r\n");
  // A folder left here would make the mkdir above fail in the next run.
  rmdir((path + ".new").c_str());
}

TEST(SettingsStore, FallsBackToTheConfigFolder) {
  std::string config = testing::TempDir() + "settings_config_home";
  mkdir(config.c_str(), 0700);
  TEnvironmentOverride environment;
  environment.Set("XDG_CONFIG_HOME", config);
  EXPECT_EQ(SettingsFolder(testing::TempDir()), testing::TempDir());
  EXPECT_EQ(SettingsFolder(testing::TempDir() + "no_such_program_folder/"), config + "/dazezed/");
  struct stat info {};
  ASSERT_EQ(stat((config + "/dazezed").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// A missing $XDG_CONFIG_HOME used to leave the settings unwritten for good.
TEST(SettingsStore, MakesAMissingConfigHomeWithItsParents) {
  TScratchFolder scratch;
  const std::string config = scratch / "not/there/yet";
  TEnvironmentOverride environment;
  environment.Set("XDG_CONFIG_HOME", config);
  EXPECT_EQ(SettingsFolder(scratch / "no_such_program_folder/"), config + "/dazezed/");
  for (const std::string& made : {scratch / "not", config, config + "/dazezed"}) {
    struct stat info {};
    ASSERT_EQ(stat(made.c_str(), &info), 0) << made;
    EXPECT_TRUE(S_ISDIR(info.st_mode)) << made;
    EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
  }
}

// A folder used to throw, a FIFO to block the start and a link to /dev/zero
// to eat memory; each is a settings file that cannot be opened now. In a
// child that a deadline ends, so that a read that blocks fails the test.
TEST(SettingsStore, NoRegularFileIsReadAsNoSettingsFile) {
  TScratchFolder scratch;
  TNonRegularFiles files(scratch.Path(), ".INI");
  ASSERT_EQ(files.All().size(), 4u);
  for (const TNonRegularFile& file : files.All()) {
    const int code = RunChecksInChildWithin(10, [&] { EXPECT_FALSE(ReadWholeFile(file.path)); });
    EXPECT_EQ(code, 0) << file.kind << " (a negative code is the signal that ended the child)";
  }
}

// Nothing is written into a FIFO, a device, a socket or a folder where the
// settings file should be, nor through a link to one.
TEST(SettingsStore, NothingIsWrittenOverAFileThatIsNotRegular) {
  TScratchFolder scratch;
  TNonRegularFiles files(scratch.Path(), ".INI");
  ASSERT_EQ(files.All().size(), 4u);
  for (const TNonRegularFile& file : files.All()) {
    const int code = RunChecksInChildWithin(
        10, [&] { EXPECT_FALSE(ReplaceFileContents(file.path, "settings\r\n")); });
    EXPECT_EQ(code, 0) << file.kind << " (a negative code is the signal that ended the child)";
    struct stat info {};
    ASSERT_EQ(lstat(file.path.c_str(), &info), 0) << file.kind;
    EXPECT_FALSE(S_ISREG(info.st_mode)) << file.kind << " was replaced by a file";
  }
  EXPECT_EQ(scratch.Names(),
            (std::set<std::string>{"device.INI", "fifo.INI", "folder.INI", "socket.INI"}));
}

}  // namespace
