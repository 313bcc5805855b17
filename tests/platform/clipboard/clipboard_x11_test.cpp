// The clipboard on a real X display (Xvfb of its own, xclip as the other
// program): text outlives the program that copied it, and the viewers hear
// of other programs' changes but not of the display's echo of our own.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <QProcess>
#include <QStandardPaths>
#include <chrono>
#include <future>
#include <list>
#include <thread>

#include "keeper_lock.h"
#include "platform/qt/ipc/private_folder.h"

namespace {

constexpr int kWaitMs = 20000;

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

  QByteArray Paste() {
    QProcess& xclip = Start("xclip", {"-o", "-selection", "clipboard"});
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

TEST_F(X11Clipboard, CopiedTextOutlivesTheProgram) {
  QProcess& program = Start(DAZEZED_CLIPBOARD_PROBE, {"copy-and-quit", DAZEZED_CLIPBOARD_KEEPER});
  ASSERT_TRUE(program.waitForFinished(kWaitMs));
  ASSERT_EQ(program.exitCode(), 0);
  EXPECT_EQ(Paste().toStdString(), "\n素点合計\t評価\n1組\t5\n");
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

}  // namespace
