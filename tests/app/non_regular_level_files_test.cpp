// A FIFO, a folder, a link to /dev/zero or a socket given as a level file by
// every route into the program: each is a file that cannot be opened, and the
// window stays responsive. A FIFO used to hold the main thread until someone
// wrote to it; a rescue ends such a read after a deadline and fails the test.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTimer>

#include <string>

#include "non_regular_files.h"
#include "platform/api/drop_files.h"
#include "resources/command_ids.h"
#include "running_program_fixture.h"
#include "sheet_text.h"

namespace {

constexpr char kCannotOpen[] = "　ファイルが開けません。";
constexpr char kReadError[] = "読込みエラー";
constexpr unsigned kRescueSeconds = 10;

class NonRegularLevelFile : public RunningProgram, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    path = Folder() + GetParam() + ".nks";
    ASSERT_TRUE(MakeNonRegularFile(GetParam(), path, socket_));
  }
  void TearDown() override {
    if (socket_ >= 0) close(socket_);
  }
  void ExpectCannotOpen() {
    seam.ExpectMessageBox(kCannotOpen, kReadError, win::MB_OK | win::MB_ICONSTOP, win::IDOK);
  }

  std::string path;

 private:
  int socket_ = -1;
};

TEST_P(NonRegularLevelFile, OnTheCommandLine) {
  WriteNormalSettings();
  clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
  ExpectCannotOpen();
  TFifoRescue rescue(path, kRescueSeconds);
  Start(path);
  EXPECT_FALSE(rescue.Rescued()) << "the read blocked";
  EXPECT_EQ(window->levelFilePath, "");
}

TEST_P(NonRegularLevelFile, AsTheLastLevelFileOfTheSettings) {
  WriteNormalSettings(path);
  clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
  seam.ExpectMessageBox("　以前の成績処理が、ファイルに保存されています。読み込みますか？",
                        "ノクサ for Win32 Version 3.11a", win::MB_YESNO | win::MB_ICONQUESTION,
                        win::IDYES);
  ExpectCannotOpen();
  TFifoRescue rescue(path, kRescueSeconds);
  Start();
  EXPECT_FALSE(rescue.Rescued()) << "the read blocked";
  EXPECT_EQ(window->levelFilePath, "");
}

TEST_P(NonRegularLevelFile, ByTheRequestOfASecondStart) {
  StartWithTwoClassSheet();
  Claim();
  ExpectCannotOpen();
  TFifoRescue rescue(path, kRescueSeconds);
  const std::optional<win::TInstanceReply> reply = Send({kOpenLevelFileRequest, 0, 0, path});
  EXPECT_FALSE(rescue.Rescued()) << "the read blocked";
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->result, 0);
  EXPECT_EQ(window->levelFilePath, "");
}

TEST_P(NonRegularLevelFile, DroppedOnTheGraph) {
  StartWithTwoClassSheet();
  ExpectCannotOpen();
  TFifoRescue rescue(path, kRescueSeconds);
  win::TDropFiles drop{{path}, {100, 100}};
  window->SendMessage(win::WM_DROPFILES, reinterpret_cast<win::WPARAM>(&drop));
  Settle();
  EXPECT_FALSE(rescue.Rescued()) << "the read blocked";
  EXPECT_EQ(window->levelFilePath, "");
}

TEST_P(NonRegularLevelFile, ChosenInTheOpenDialog) {
  StartWithTwoClassSheet();
  seam.ExpectFileDialog(Kind::kOpen, kLevelFilter, "", path);
  ExpectCannotOpen();
  TFifoRescue rescue(path, kRescueSeconds);
  window->SendMessage(win::WM_COMMAND, cmd::kOpen);
  Settle();
  EXPECT_FALSE(rescue.Rescued()) << "the read blocked";
  EXPECT_EQ(window->levelFilePath, "");
}

const auto kKinds = testing::Values("fifo", "folder", "device", "socket");
std::string KindName(const testing::TestParamInfo<const char*>& info) { return info.param; }

INSTANTIATE_TEST_SUITE_P(Kinds, NonRegularLevelFile, kKinds, KindName);

// The same where the settings file should be: a first run, and at the end
// nothing written over it. A folder used to abort every start, and a link
// to /dev/zero to eat memory without end.
class NonRegularSettingsFile : public MainWindow, public testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override { ASSERT_TRUE(MakeNonRegularFile(GetParam(), SettingsPath(), socket_)); }
  void TearDown() override {
    if (socket_ >= 0) close(socket_);
  }

 private:
  int socket_ = -1;
};

TEST_P(NonRegularSettingsFile, GivesAFirstRunAndIsNotWrittenOver) {
  QTimer answer;
  AnswerUserNameDialog(answer, QStringLiteral("田中"));
  {
    TFifoRescue rescue(SettingsPath(), kRescueSeconds);
    Start();
    EXPECT_FALSE(rescue.Rescued()) << "the read blocked";
  }
  EXPECT_EQ(window->userName, win::Utf8ToCp932("田中"));
  EXPECT_EQ(window->era, 1);
  window->data->transferState = 0;
  {
    TFifoRescue rescue(SettingsPath(), kRescueSeconds);
    End();
    EXPECT_FALSE(rescue.Rescued()) << "the write blocked";
  }
  struct stat info {};
  ASSERT_EQ(lstat(SettingsPath().c_str(), &info), 0);
  EXPECT_FALSE(S_ISREG(info.st_mode)) << "a settings file was written in its place";
  EXPECT_FALSE(ReadWholeFile(SettingsPath()));
}

INSTANTIATE_TEST_SUITE_P(Kinds, NonRegularSettingsFile, kKinds, KindName);

}  // namespace
