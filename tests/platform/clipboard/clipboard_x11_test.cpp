// The clipboard on a real X display (Xvfb of its own, xclip or a test owner
// as the other program): text outlives the program that copied it, the
// viewers hear of other programs' changes but not of the display's echo of
// our own, and an owner that stops answering costs a read about a second.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <chrono>
#include <future>
#include <list>
#include <thread>

#include "keeper_lock.h"
#include "owner_pattern.h"
#include "platform/host/rich_table.h"
#include "platform/qt/ipc/private_folder.h"
#include "x_selection_transfer.h"

namespace {

constexpr int kWaitMs = 20000;
// Far above the second of silence a read allows, far below the 5 to 20
// seconds Qt's own clipboard waits on a silent owner: a guard, not an aim.
constexpr qint64 kSilentOwnerGuardMs = 3000;

class X11Clipboard : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QStandardPaths::findExecutable("Xvfb").isEmpty() ||
        QStandardPaths::findExecutable("xclip").isEmpty()) {
      GTEST_SKIP() << "needs Xvfb and xclip";
    }
    // Xvfb picks a free display and writes its number once it accepts clients.
    xvfb_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    ASSERT_TRUE(xvfb_.waitForStarted());
    while (!xvfb_.canReadLine()) ASSERT_TRUE(xvfb_.waitForReadyRead(kWaitMs));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    display_ = ":" + QString(xvfb_.readLine()).trimmed();
    environment.insert("DISPLAY", display_);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment_ = environment;
  }

  void TearDown() override {
    for (QProcess& process : programs_) {
      process.kill();
      process.waitForFinished();
    }
    if (xvfb_.state() != QProcess::NotRunning) {
      xvfb_.terminate();
      xvfb_.waitForFinished();
    }
  }

  QProcess& Start(const QString& program, const QStringList& args,
                  QProcess::ProcessChannelMode channels = QProcess::SeparateChannels) {
    QProcess& process = programs_.emplace_back();
    process.setProcessEnvironment(environment_);
    process.setProcessChannelMode(channels);
    process.start(program, args);
    return process;
  }

  // Another program takes the clipboard and keeps serving it in the foreground.
  QProcess& Put(const QByteArray& utf8) {
    QProcess& xclip =
        Start("xclip", {"-i", "-selection", "clipboard", "-verbose"}, QProcess::MergedChannels);
    xclip.write(utf8);
    xclip.closeWriteChannel();
    while (!xclip.readAll().contains("Waiting for selection requests")) {
      if (!xclip.waitForReadyRead(kWaitMs)) break;
    }
    return xclip;
  }

  // Our test owner takes the clipboard and serves it as `args` say.
  QProcess& Own(const QStringList& args) {
    QProcess& owner = Start(DAZEZED_CLIPBOARD_OWNER, args);
    while (!owner.canReadLine()) {
      if (!owner.waitForReadyRead(kWaitMs)) break;
    }
    EXPECT_EQ(owner.readLine(), "ready\n");
    return owner;
  }

  QByteArray Paste(const QString& target = {}) {
    QStringList args{"-o", "-selection", "clipboard"};
    if (!target.isEmpty()) args << "-t" << target;
    QProcess& xclip = Start("xclip", args);
    xclip.waitForFinished(kWaitMs);
    return xclip.readAllStandardOutput();
  }

  // Whether the keeper of our display has ended (its lock is free) within
  // the wait: a blocking flock wakes the moment the keeper's end releases it.
  bool KeeperEnds() {
    const std::string path = *win::InstanceFolder() + "/clipboard-keeper-" +
                             win::KeeperDisplayKey(display_.toStdString()) + ".lock";
    auto freed = std::make_shared<std::promise<bool>>();
    std::future<bool> result = freed->get_future();
    std::thread([path, freed] {
      const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
      freed->set_value(fd >= 0 && flock(fd, LOCK_EX) == 0);
      if (fd >= 0) close(fd);
    }).detach();
    return result.wait_for(std::chrono::milliseconds(kWaitMs)) == std::future_status::ready &&
           result.get();
  }

  QProcess xvfb_;
  QString display_;
  QProcessEnvironment environment_;
  std::list<QProcess> programs_;
};

// The keeper serves the text, and the tables the program offered beside it.
TEST_F(X11Clipboard, CopiedTextAndItsTablesOutliveTheProgram) {
  QProcess& program = Start(DAZEZED_CLIPBOARD_PROBE, {"copy-and-quit", DAZEZED_CLIPBOARD_KEEPER});
  ASSERT_TRUE(program.waitForFinished(kWaitMs));
  ASSERT_EQ(program.exitCode(), 0);
  const std::string text = "\n素点合計\t評価\n1組\t5\n";
  EXPECT_EQ(Paste().toStdString(), text);
  const QByteArray targets = Paste("TARGETS");
  EXPECT_TRUE(targets.contains("text/rtf") && targets.contains("text/html"))
      << targets.toStdString();
  EXPECT_EQ(Paste("text/rtf").toStdString(), win::RtfTableFromText(text));
  EXPECT_EQ(Paste("text/html").toStdString(), win::HtmlTableFromText(text));
}

// Copied text with TABs is offered as RTF and HTML tables too, which
// spreadsheets paste into cells; the text itself is as it was.
TEST_F(X11Clipboard, CopiedTableTextIsAlsoOfferedAsRtfAndHtmlTables) {
  QProcess& program = Start(DAZEZED_CLIPBOARD_PROBE, {"copy-and-serve"});
  ASSERT_TRUE(program.waitForReadyRead(kWaitMs));
  ASSERT_EQ(program.readLine(), "ready\n");
  const std::string text = "\n素点合計\t評価\n1組\t5\n";
  EXPECT_EQ(Paste().toStdString(), text);
  const QByteArray targets = Paste("TARGETS");
  EXPECT_TRUE(targets.contains("text/rtf")) << targets.toStdString();
  EXPECT_TRUE(targets.contains("text/html")) << targets.toStdString();
  EXPECT_EQ(Paste("text/rtf").toStdString(), win::RtfTableFromText(text));
  EXPECT_EQ(Paste("text/html").toStdString(), win::HtmlTableFromText(text));
}

TEST_F(X11Clipboard, KeeperLeavesWhenAnotherProgramTakesTheClipboard) {
  QProcess& program = Start(DAZEZED_CLIPBOARD_PROBE, {"copy-and-quit", DAZEZED_CLIPBOARD_KEEPER});
  ASSERT_TRUE(program.waitForFinished(kWaitMs));
  ASSERT_EQ(Paste().toStdString(), "\n素点合計\t評価\n1組\t5\n");
  Put("次\n");
  EXPECT_TRUE(KeeperEnds());
  EXPECT_EQ(Paste().toStdString(), "次\n");
}

TEST_F(X11Clipboard, ViewersHearOtherProgramsButNotTheEchoOfOwnWrites) {
  QProcess& program = Start(DAZEZED_CLIPBOARD_PROBE, {"viewer"});
  while (!program.canReadLine()) ASSERT_TRUE(program.waitForReadyRead(kWaitMs));
  ASSERT_EQ(program.readLine(), "ready\n");
  Put("外部\n");
  ASSERT_TRUE(program.waitForFinished(kWaitMs));
  EXPECT_EQ(program.exitCode(), 0);
  EXPECT_EQ(program.readAll().toStdString(), "外部\r\n");
}

struct TUnansweredRead {
  const char* name;
  QStringList owner;
};

void PrintTo(const TUnansweredRead& c, std::ostream* out) { *out << c.name; }

class X11ClipboardUnanswered : public X11Clipboard,
                               public testing::WithParamInterface<TUnansweredRead> {};

TEST_P(X11ClipboardUnanswered, CountsAsAClipboardThatCannotBeOpened) {
  Own(GetParam().owner);
  QElapsedTimer clock;
  clock.start();
  QProcess& program = Start(DAZEZED_CLIPBOARD_PROBE, {"read"});
  ASSERT_TRUE(program.waitForFinished(kWaitMs));
  EXPECT_EQ(program.exitCode(), 3) << "3: the clipboard cannot be opened";
  EXPECT_LT(clock.elapsed(), kSilentOwnerGuardMs);
}

TEST_P(X11ClipboardUnanswered, MakesTheCompanionsResultSaySoAtOnce) {
  Own(GetParam().owner);
  QElapsedTimer clock;
  clock.start();
  QProcess& result = Start(DAZEZED_SHEET_DESKTOP, {"result"});
  ASSERT_TRUE(result.waitForFinished(kWaitMs));
  EXPECT_EQ(result.exitCode(), 2);
  EXPECT_EQ(result.readAllStandardError().toStdString(),
            "dazezed-sheet: the clipboard cannot be opened\n");
  EXPECT_EQ(result.readAllStandardOutput().toStdString(), "");
  EXPECT_LT(clock.elapsed(), kSilentOwnerGuardMs);
}

INSTANTIATE_TEST_SUITE_P(Owners, X11ClipboardUnanswered,
                         testing::Values(TUnansweredRead{"Silent", {"silent"}},
                                         TUnansweredRead{"IncrStalledAfterOneChunk",
                                                         {"stalled-incr"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(X11Clipboard, AHundredMegabytesOverIncrArriveWhole) {
  constexpr std::size_t kBytes = 100'000'000;
  Own({"incr", QString::number(kBytes)});
  QProcess& program = Start(DAZEZED_CLIPBOARD_PROBE, {"read"});
  // A hang guard with room for a sanitizer build on a busy machine.
  ASSERT_TRUE(program.waitForFinished(6 * kWaitMs));
  ASSERT_EQ(program.exitCode(), 0);
  const QByteArray text = program.readAllStandardOutput();
  ASSERT_EQ(static_cast<std::size_t>(text.size()), kBytes);
  EXPECT_TRUE(text.toStdString() == OwnerPattern(kBytes)) << "the text differs from what was sent";
}

// An owner that keeps answering, but only a little at a time, is stopped by
// the limit of the whole read. Here the limits are short; the program's are
// one second of silence and thirty seconds in all.
TEST_F(X11Clipboard, AnOwnerThatTricklesIsStoppedAtTheWholeLimit) {
  using std::chrono::milliseconds;
  Own({"trickle-incr"});
  xcb_connection_t* connection = xcb_connect(display_.toLatin1().constData(), nullptr);
  ASSERT_EQ(xcb_connection_has_error(connection), 0);
  QElapsedTimer clock;
  clock.start();
  win::TSelectionData data;
  {
    win::TSelectionTransfer transfer(connection, {milliseconds(1000), milliseconds(1500)});
    data = transfer.Convert(win::InternAtom(connection, "CLIPBOARD"),
                            win::InternAtom(connection, "UTF8_STRING"));
  }
  xcb_disconnect(connection);
  EXPECT_EQ(data.outcome, win::TSelectionData::TOutcome::kTooLong)
      << "not silent: the owner answered every fifth of a second";
  EXPECT_LT(clock.elapsed(), kSilentOwnerGuardMs);
}

}  // namespace
