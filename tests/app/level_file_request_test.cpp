// The request to open a level file, as a second start sends it: the running
// program opens the file as a dropped one, with the question about unsaved
// boundaries first and its own messages, and comes to the front.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <optional>
#include <string>

#include "app/second_start.h"
#include "case_names.h"
#include "dialogs/distribution_window.h"
#include "platform/qt/hwnd_cast.h"
#include "running_program_fixture.h"
#include "sheet_text.h"

namespace {

using case_names::PrintTo;

// The question shown before unsaved boundaries are given up.
constexpr char kAskSave[] = "評価段階が変更されています。保存しますか？";
// Both the caption of that question and the start of the main window's caption.
constexpr char kTitle[] = "ノクサ for Win32 Version 3.11a";

// The graph of the two-class sheet in 10 levels, listening for requests.
class LevelFileRequest : public RunningProgram {
 protected:
  void SetUp() override {
    StartWithTwoClassSheet();
    Claim();
    levels = Folder() + "二学期.nks";
    // The first line is the number of levels, and the eleven boundaries after it fill upperBound
    // from index 0: -1 is [0], 9 is [1], and so on to 77 at [8] and 100 at [10]. The uneven 77 is
    // what the tests look for to know that this file was read.
    ASSERT_TRUE(ReplaceFileContents(
        levels, "10\r\n-1\r\n9\r\n19\r\n29\r\n39\r\n49\r\n59\r\n69\r\n77\r\n89\r\n100\r\n"));
  }

  // Gives 1 when the file was opened, 0 when it wasn't, and nothing when no reply came. The
  // payload must be empty in either case, as the program shows its messages itself.
  std::optional<win::LRESULT> Open(const std::string& path) {
    const std::optional<win::TInstanceReply> reply = Send({kOpenLevelFileRequest, 0, 0, path});
    if (!reply) return std::nullopt;
    EXPECT_EQ(reply->payload, "");
    return reply->result;
  }

  // The window keeps its caption in CP932; it is converted so that it can be compared with the
  // UTF-8 text here.
  std::string Caption() const { return win::Cp932ToUtf8(window->GetCaption()); }

  std::string levels;
};

TEST_F(LevelFileRequest, OpensTheFileAndNamesItInTheCaption) {
  EXPECT_EQ(Open(levels), 1);
  EXPECT_EQ(window->levelFilePath, levels);
  EXPECT_EQ(window->data->upperBound[8], 77);
  // The distribution window has its own copy of the boundaries, which must follow the main
  // window's.
  EXPECT_EQ(window->subWin->upperBound[8], 77);
  EXPECT_FALSE(window->dirty);
  EXPECT_EQ(Caption(), std::string(kTitle) + " - 二学期");
}

TEST_F(LevelFileRequest, BringsTheMainWindowToTheFront) {
  QWidget other;
  other.show();
  other.activateWindow();
  // Another window has to be active first; otherwise the main window might be in front already and
  // the test would prove nothing.
  ASSERT_TRUE(
      win::test::ProcessEventsUntil([&] { return QApplication::activeWindow() == &other; }));
  EXPECT_EQ(Open(levels), 1);
  EXPECT_TRUE(win::test::ProcessEventsUntil(
      [&] { return QApplication::activeWindow() == ToWidget(window->GetHandle()); }));
}

TEST_F(LevelFileRequest, WaitsForABoundaryDragToEnd) {
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(
      win::test::ProcessEventsUntil([&] { return QApplication::activeWindow() == &other; }));
  // A boundary number other than 0 means a drag is under way; 0 further down ends it.
  SetDraggedBoundary(*window, 3);
  // Open() can't be used here, as it waits for the reply and that comes only after the drag. The
  // task reads levels through this, so levels must not change until the reply is in.
  auto reply = std::async(std::launch::async, [this] {
    return win::SendRequestToRunningInstance("TNoksWin", {kOpenLevelFileRequest, 0, 0, levels},
                                             std::chrono::seconds(30));
  });
  // The window comes up as the request arrives; the file waits for the drop.
  ASSERT_TRUE(win::test::ProcessEventsUntil(
      [&] { return QApplication::activeWindow() == ToWidget(window->GetHandle()); }));
  // The window coming to the front proved that the request has arrived, so an empty path means it
  // is being held back, not that it is still on its way.
  EXPECT_EQ(window->levelFilePath, "");
  SetDraggedBoundary(*window, 0);
  ASSERT_TRUE(win::test::ProcessEventsUntil(
      [&] { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
  const std::optional<win::TInstanceReply> got = reply.get();
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->result, 1);
  EXPECT_EQ(window->levelFilePath, levels);
}

// answer is the button chosen for the question, saveAsOffered tells whether a save dialog follows,
// and result is what the reply must give.
struct TUnsavedCase {
  const char* name;
  int answer;
  bool saveAsOffered;
  win::LRESULT result;
};

// Only Cancel stops the opening. After Yes, giving up the save dialog doesn't, so the file's
// boundaries replace the dragged ones just as with No.
const TUnsavedCase kUnsavedCases[] = {
    {"CancelKeepsTheDraggedBoundaries", win::IDCANCEL, false, 0},
    {"NoOpensTheFile", win::IDNO, false, 1},
    {"YesWithACancelledSaveAsStillOpensIt", win::IDYES, true, 1},
};

class LevelFileRequestUnsaved : public LevelFileRequest,
                                public testing::WithParamInterface<TUnsavedCase> {};

TEST_P(LevelFileRequestUnsaved, AsksFirst) {
  const TUnsavedCase& c = GetParam();
  MarkLevelsUnsaved(*window);
  // Differs from the file's 77 at the same index, so the value afterwards tells whether the file
  // was opened: 80 after Cancel, 77 otherwise.
  window->data->upperBound[8] = 80;
  seam.ExpectMessageBox(kAskSave, kTitle, kQuestion, c.answer);
  // No file name stands for a dialog the user cancelled.
  if (c.saveAsOffered) seam.ExpectFileDialog(Kind::kSave, kLevelFilter, "", std::nullopt);
  EXPECT_EQ(Open(levels), c.result);
  EXPECT_EQ(window->data->upperBound[8], c.result ? 77 : 80);
  // Opening the file clears the unsaved mark; Cancel leaves it set.
  EXPECT_EQ(window->dirty, c.result == 0);
  EXPECT_EQ(window->levelFilePath, c.result ? levels : "");
}

INSTANTIATE_TEST_SUITE_P(Answers, LevelFileRequestUnsaved, testing::ValuesIn(kUnsavedCases),
                         case_names::ByName());

// One file that can't be used, with the text, caption and icon of the box it must bring up.
struct TRefusedFile {
  const char* name;
  const char* contents;  // null: no such file
  const char* message;
  const char* caption;
  unsigned icon;
};

// The second file promises 10 levels but ends after two boundaries; the third is complete, with 5
// levels and six boundaries, but doesn't fit the 10 levels of the graph.
const TRefusedFile kRefusedFiles[] = {
    {"Missing", nullptr, "　ファイルが開けません。", "読込みエラー", win::MB_ICONSTOP},
    {"Truncated", "10\r\n-1\r\n9\r\n", "　ファイル内容が不正です。", "データ・エラー",
     win::MB_ICONSTOP},
    {"OtherLevelCount", "5\r\n-1\r\n59\r\n69\r\n79\r\n89\r\n100\r\n",
     "　現在は 10 評価です。ファイルの内容と食い違います。", "データ・エラー",
     win::MB_ICONEXCLAMATION},
};

class LevelFileRequestRefused : public LevelFileRequest,
                                public testing::WithParamInterface<TRefusedFile> {};

TEST_P(LevelFileRequestRefused, ShowsTheProgramsOwnMessageAndChangesNothing) {
  const TRefusedFile& file = GetParam();
  const std::string path = Folder() + "refused.nks";
  // With null contents nothing is written, so the path names a file that doesn't exist.
  if (file.contents) {
    ASSERT_TRUE(ReplaceFileContents(path, file.contents));
  }
  // Gives the window a level file name first, so that a refused file which cleared or replaced it
  // would be noticed.
  SetLevelFile(*window, levels);
  const int bound = window->data->upperBound[8];
  seam.ExpectMessageBox(file.message, file.caption, win::MB_OK | file.icon, win::IDOK);
  EXPECT_EQ(Open(path), 0);
  EXPECT_EQ(window->levelFilePath, levels);
  EXPECT_EQ(window->data->upperBound[8], bound);
}

INSTANTIATE_TEST_SUITE_P(Files, LevelFileRequestRefused, testing::ValuesIn(kRefusedFiles),
                         case_names::ByName());

// On the title screen, a second start's level file is a second start's
// clipboard read first, then the file on the graph that gives.
class LevelFileRequestOnTheTitleScreen : public LevelFileRequest {
 protected:
  void SetUp() override {
    // The base class shows the graph, starts listening and writes the level file; the steps after
    // it then take the graph away by reading text that is no sheet.
    LevelFileRequest::SetUp();
    clipboard.Put(Sjis("何か\r\n"));
    seam.ExpectMessageBox(kNoValidData, "読込みミス", win::MB_ICONEXCLAMATION | win::MB_HELP,
                          win::IDOK);
    // Goes straight to the window, not through the socket, so it needs no second thread.
    window->SendMessage(kReadClipboardRequest);
    Settle();
    // Without this the tests below could run on the old graph and never reach the clipboard step.
    ASSERT_EQ(window->data->dataPresent, 0);
  }
  static constexpr char kNoValidData[] = "　クリップボードに有効なデータがありません。";
};

TEST_F(LevelFileRequestOnTheTitleScreen, ReadsTheClipboardAndThenOpensTheFileOnItsGraph) {
  // Replaces the useless text from SetUp, so the request finds a sheet to build its graph from.
  clipboard.Put(ReadTestData("two_classes_sheet.cp932.txt"));
  EXPECT_EQ(Open(levels), 1);
  ASSERT_EQ(window->data->dataPresent, 1);
  EXPECT_EQ(window->levelFilePath, levels);
  EXPECT_EQ(window->data->upperBound[8], 77);
  ASSERT_NE(window->subWin, nullptr);
  EXPECT_EQ(window->subWin->upperBound[8], 77);
  EXPECT_FALSE(window->dirty);
  EXPECT_EQ(Caption(), std::string(kTitle) + " - 二学期");
}

TEST_F(LevelFileRequestOnTheTitleScreen, SaysWhyWhenTheClipboardGivesNoSheet) {
  // The clipboard still holds the text from SetUp, so the same box comes a second time and the
  // level file isn't opened.
  seam.ExpectMessageBox(kNoValidData, "読込みミス", win::MB_ICONEXCLAMATION | win::MB_HELP,
                        win::IDOK);
  EXPECT_EQ(Open(levels), 0);
  Settle();
  EXPECT_EQ(window->data->dataPresent, 0);
  EXPECT_EQ(window->levelFilePath, "");
}

// path is the expected absolute path; no value means that the argument is refused.
struct TArgumentCase {
  const char* name;
  std::string argument;
  std::string workingFolder;
  std::optional<std::string> path;
};

class SecondStartPath : public testing::TestWithParam<TArgumentCase> {};

TEST_P(SecondStartPath, IsTheArgumentMadeAbsolute) {
  EXPECT_EQ(AbsoluteLevelFilePath(GetParam().argument, GetParam().workingFolder), GetParam().path);
}

// A relative argument is joined to the folder with one slash, also when the folder is the root.
// "./link/.." stays as written, since through a symbolic link it may lead elsewhere than the
// shortened path. The cap counts the joined path: "/w/" and 4093 letters make 4096 bytes and pass,
// one more letter is refused.
INSTANTIATE_TEST_SUITE_P(
    Arguments, SecondStartPath,
    testing::Values(
        TArgumentCase{"Relative", "二学期.nks", "/home/t/成績", "/home/t/成績/二学期.nks"},
        TArgumentCase{"DotAndLinkKept", "./link/../a.nks", "/w", "/w/./link/../a.nks"},
        TArgumentCase{"Absolute", "/srv/a.nks", "/w", "/srv/a.nks"},
        TArgumentCase{"InTheRoot", "a.nks", "/", "/a.nks"},
        TArgumentCase{"AtTheCap", std::string(4093, 'a'), "/w", "/w/" + std::string(4093, 'a')},
        TArgumentCase{"OverTheCap", std::string(4094, 'a'), "/w", std::nullopt}),
    case_names::ByName());

}  // namespace
