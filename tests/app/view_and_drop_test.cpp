// The print-image view's switch and stamp line, and level files dropped on
// the graph and saved from it.
#include <sys/resource.h>

#include <QImage>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <csignal>

#include "dialogs/distribution_window.h"
#include "main_window_fixture.h"
#include "platform/api/drop_files.h"
#include "platform/qt/hwnd_cast.h"
#include "platform/qt/window_host.h"
#include "record_fixture.h"
#include "resources/command_ids.h"
#include "sheet_text.h"

namespace {

// 9:05:07 on 1 December 2021.
std::tm FirstOfDecember2021() {
  // std::tm counts years from 1900 and months from 0, so 2021 is stored as 121 and December as 11.
  std::tm time{};
  time.tm_year = 2021 - 1900;
  time.tm_mon = 11;
  time.tm_mday = 1;
  time.tm_hour = 9;
  time.tm_min = 5;
  time.tm_sec = 7;
  return time;
}

class PrintImageView : public MainWindow {
 protected:
  void SetUp() override {
    // The clock is replaced before the window starts, which lets the tests compare whole stamp
    // strings.
    localTime = FirstOfDecember2021;
    StartWithTwoClassSheet(640.0f);
  }
  // Counts active Qt timers anywhere below the window's widget, so a timer that exists but is
  // stopped does not count.
  int RunningTimers() const {
    int running = 0;
    for (QTimer* timer : ToWidget(window->GetHandle())->findChildren<QTimer*>()) {
      running += timer->isActive() ? 1 : 0;
    }
    return running;
  }
  void Tick() {
    // Delivers the timer message directly, so the tests need not wait for a real interval.
    window->SendMessage(win::WM_TIMER, 0);
    Settle();
  }
  // Pixels of the stamp's colour in its strip.
  int StampPixels() const {
    QImage surface = win::ClientSurface(window->GetHandle());
    int count = 0;
    for (int y = 4; y < 20; ++y) {
      for (int x = 4; x < surface.width(); ++x) {
        // Counts exact matches, so blended edge pixels are left out and the number depends on the
        // font. The tests therefore ask just for zero or more than zero.
        count += surface.pixel(x, y) == qRgb(192, 0, 192) ? 1 : 0;
      }
    }
    return count;
  }
};

TEST_F(PrintImageView, TheViewCommandSwitchesViewAndTimerTogether) {
  EXPECT_EQ(RunningTimers(), 0);
  window->SendMessage(win::WM_COMMAND, cmd::kView);
  Settle();
  EXPECT_TRUE(window->printImage);
  EXPECT_EQ(RunningTimers(), 1);
  // The print-image view has no background picture: the standard view's
  // background colour is gone from the top left.
  EXPECT_NE(win::ClientSurface(window->GetHandle()).pixel(2, 40), qRgb(255, 255, 210));
  window->SendMessage(win::WM_COMMAND, cmd::kView);
  Settle();
  EXPECT_FALSE(window->printImage);
  EXPECT_EQ(RunningTimers(), 0);
  EXPECT_EQ(win::ClientSurface(window->GetHandle()).pixel(2, 40), qRgb(255, 255, 210));
}

TEST_F(PrintImageView, EachTickWritesTheStampInTheEraInForce) {
  Tick();  // the standard view ignores the timer
  EXPECT_EQ(window->stampText, "");
  window->SendMessage(win::WM_COMMAND, cmd::kView);
  Settle();
  EXPECT_EQ(StampPixels(), 0) << "an empty stamp until the first tick";
  struct TCase {
    int era;
    const char* stamp;
  };
  // The month, day and time carry no leading zeros. Era 0 counts 2021 − 1968 = 53 and eras 2 and 3
  // count 2021 − 1988 = 33, while era 1 shows the plain year.
  for (const TCase& c :
       {TCase{0, "宇宙暦53年12月1日9時5分7秒 ―― 山田"}, TCase{1, "2021年12月1日9時5分7秒 ―― 山田"},
        TCase{2, "平成33年12月1日9時5分7秒 ―― 山田"},
        TCase{3, "平成33年12月1日9時5分7秒 ―― 山田"}}) {
    // Changed without switching the view: the next tick must pick up the new era by itself.
    window->era = c.era;
    Tick();
    EXPECT_EQ(win::Cp932ToUtf8(window->stampText), c.stamp) << "era " << c.era;
  }
  EXPECT_GT(StampPixels(), 0);
}

// Drops of level files on the graph of the two-class sheet in 10 levels.
class LevelFileDrop : public MainWindow {
 protected:
  void SetUp() override {
    StartWithTwoClassSheet();
    // The two files differ just in the bound of level 8, so upperBound[8] tells which one was
    // loaded.
    first = WriteLevels("first.nks", "79");
    second = WriteLevels("second.nks", "75");
  }
  // A 10-level file whose bound of level 8 is the given one.
  std::string WriteLevels(const char* name, const char* bound8) {
    // The first line is the level count, followed by bounds 0 to 10. With -1 as bound 0, the given
    // text lands at index 8.
    const std::string path = Folder() + name;
    EXPECT_TRUE(ReplaceFileContents(path, std::string("10\r\n-1\r\n9\r\n19\r\n29\r\n39\r\n49\r\n"
                                                      "59\r\n69\r\n") +
                                              bound8 + "\r\n89\r\n100\r\n"));
    return path;
  }
  void Drop(std::vector<std::string> paths) {
    // The message carries the address of this local, which must stay valid until SendMessage
    // returns.
    win::TDropFiles drop{std::move(paths), {100, 100}};
    window->SendMessage(win::WM_DROPFILES, reinterpret_cast<win::WPARAM>(&drop));
    Settle();
  }
  bool AcceptsDrops() const { return ToWidget(window->GetHandle())->acceptDrops(); }

  std::string first, second;
};

TEST_F(LevelFileDrop, OnlyTheGraphTakesDrops) {
  EXPECT_TRUE(AcceptsDrops());
  clipboard.Put(Sjis("無効\r\n"));
  seam.ExpectMessageBox("　クリップボードに有効なデータがありません。", "読込みミス",
                        win::MB_ICONEXCLAMATION | win::MB_HELP, win::IDOK);
  // The failed read leaves no sheet, so the window goes back to the title screen.
  window->SendMessage(kReadClipboardRequest);
  Settle();
  EXPECT_FALSE(AcceptsDrops()) << "the title screen refuses drops";
}

TEST_F(LevelFileDrop, TheFirstOfSeveralFilesIsLoaded) {
  MarkLevelsSaved(*window);
  // third.nks is never written, so the drop must succeed without needing the later names.
  Drop({first, second, Folder() + "third.nks"});
  EXPECT_EQ(window->levelFilePath, first);
  EXPECT_EQ(window->data->upperBound[8], 79);
  // The distribution window keeps bounds and counts of its own, which have to follow the loaded
  // file.
  EXPECT_EQ(window->subWin->upperBound[8], 79);
  EXPECT_EQ(window->subWin->counts[8], window->data->headcount[8]);
  EXPECT_FALSE(window->dirty);
  EXPECT_EQ(win::Cp932ToUtf8(window->GetCaption()), "ノクサ for Win32 Version 3.11a - first");
}

TEST_F(LevelFileDrop, UnsavedLevelsAreAskedAbout) {
  MarkLevelsUnsaved(*window);
  const int before = window->data->upperBound[8];
  seam.ExpectMessageBox("評価段階が変更されています。保存しますか？",
                        "ノクサ for Win32 Version 3.11a", kQuestion, win::IDCANCEL);
  // Cancel leaves the levels unsaved, which is why the second drop below asks again.
  Drop({first});
  EXPECT_EQ(window->data->upperBound[8], before) << "Cancel leaves everything";
  EXPECT_TRUE(window->dirty);
  EXPECT_EQ(window->levelFilePath, "");

  // Yes and then a cancelled Save As still loads the dropped file.
  seam.ExpectMessageBox("評価段階が変更されています。保存しますか？",
                        "ノクサ for Win32 Version 3.11a", kQuestion, win::IDYES);
  seam.ExpectFileDialog(Kind::kSave, kLevelFilter, "", std::nullopt);
  Drop({second});
  EXPECT_EQ(window->data->upperBound[8], 75);
  EXPECT_EQ(window->levelFilePath, second);
  EXPECT_FALSE(window->dirty);
}

TEST_F(LevelFileDrop, AFileThatIsNoLevelFileChangesNothing) {
  const std::string broken = Folder() + "notes.txt";
  // Announces 10 levels but gives three bounds, the last of them falling from 50 to 40.
  ASSERT_TRUE(ReplaceFileContents(broken, "10\r\n-1\r\n50\r\n40\r\n"));
  SetLevelFile(*window, first);
  MarkLevelsUnsaved(*window);
  // The question comes before the file is judged. After No the load fails, so the old levels stay
  // and still count as unsaved.
  seam.ExpectMessageBox("評価段階が変更されています。保存しますか？",
                        "ノクサ for Win32 Version 3.11a", kQuestion, win::IDNO);
  seam.ExpectMessageBox("　不正なデータです。", "データ・エラー", win::MB_OK | win::MB_ICONSTOP,
                        win::IDOK);
  Drop({broken});
  EXPECT_EQ(window->levelFilePath, first);
  EXPECT_TRUE(window->dirty);
}

}  // namespace

// The disk refuses every byte, as a full one does, while the guard lives.
class TNoRoomOnDisk {
 public:
  TNoRoomOnDisk() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error instead, so this must come before the limit is lowered.
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    // Lowers the soft limit alone. The hard limit stays, so the destructor can raise the soft one
    // again without privileges.
    const rlimit none{0, saved_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~TNoRoomOnDisk() {
    // Undone in reverse order, so the signal stays ignored until writing is possible again.
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }
  // A copy would restore the limit and the signal handler a second time.
  TNoRoomOnDisk(const TNoRoomOnDisk&) = delete;
  TNoRoomOnDisk& operator=(const TNoRoomOnDisk&) = delete;

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

TEST_F(LevelFileDrop, AFailedSaveAsKeepsTheFileThatIsCurrent) {
  Drop({first});
  const std::string firstBytes = ReadWholeFile(first).value();
  MarkLevelsUnsaved(*window);
  const std::string refused = Folder() + "full.nks";
  seam.ExpectFileDialog(Kind::kSave, kLevelFilter, first, refused);
  seam.ExpectMessageBox("ファイルが開けません。", "ファイル・オープン・エラー",
                        win::MB_OK | win::MB_ICONSTOP, win::IDOK);
  {
    // The limit holds for the whole process, so the block confines it to the Save As. The Save
    // further down has to be able to write.
    TNoRoomOnDisk full;
    window->SendMessage(win::WM_COMMAND, cmd::kSaveAs);
    Settle();
  }
  EXPECT_EQ(window->levelFilePath, first);
  EXPECT_EQ(win::Cp932ToUtf8(window->GetCaption()), "ノクサ for Win32 Version 3.11a - first");
  EXPECT_TRUE(window->dirty);
  EXPECT_FALSE(ReadWholeFile(refused)) << "no empty file is left behind";
  EXPECT_EQ(ReadWholeFile(first), firstBytes);

  // Save then writes the file the caption names.
  window->data->upperBound[8] = 78;
  window->SendMessage(win::WM_COMMAND, cmd::kSave);
  Settle();
  EXPECT_FALSE(window->dirty);
  // 78 stands in neither the dropped file nor its other bounds, so finding it as a whole line
  // proves that Save rewrote this file.
  EXPECT_NE(ReadWholeFile(first)->find("\r\n78\r\n"), std::string::npos);
  EXPECT_FALSE(ReadWholeFile(refused));
}
