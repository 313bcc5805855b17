// Change notifications for the clipboard viewers. The display's echo of our
// own writes is played by emitting the clipboard's change signal by hand, as
// the X11 platform does after a clear.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>

#include "platform/api/clipboard_viewer.h"
#include "platform/api/desktop_clipboard.h"
#include "platform/base/windows_types.h"
#include "platform/host/encoding.h"

namespace {

using namespace win;

// Counts the notifications one viewer receives; changes_ starts at 0 for each test.
class ClipboardViewer : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the viewer is added, so this change is not counted.
    QGuiApplication::clipboard()->setText("before");
    id_ = AddClipboardViewer([this] { ++changes_; });
  }
  void TearDown() override { RemoveClipboardViewer(id_); }

  // Emptying and writing happen within one opening of the clipboard, which ends when this function
  // returns.
  void Copy(const char* utf8) {
    TClipboard clipboard(port_);
    clipboard.EmptyClipboard();
    clipboard.SetClipboardData(CF_TEXT, Utf8ToCp932(utf8));
  }
  static void EchoFromTheDisplay() {
    // The events are processed as well, so that a notification delivered late would still be
    // counted.
    emit QGuiApplication::clipboard()->dataChanged();
    QCoreApplication::processEvents();
  }

  TQtClipboard port_;
  TClipboardViewerId id_ = 0;
  int changes_ = 0;
};

TEST_F(ClipboardViewer, OwnWriteIsNotifiedOnceInsideTheWrite) {
  std::optional<std::string> seen;
  // Reads from inside the notification: seen is filled by the time Copy() returns, with no event
  // loop run between.
  const TClipboardViewerId reader = AddClipboardViewer([this, &seen] {
    TClipboard clipboard(port_);
    seen = clipboard.GetClipboardData(CF_TEXT);
  });
  Copy("素点合計");
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(seen, Utf8ToCp932("素点合計"));
  // Removed here because the viewer refers to the local variable seen.
  RemoveClipboardViewer(reader);
}

TEST_F(ClipboardViewer, DisplaysEchoOfOwnWriteIsDropped) {
  Copy("素点合計");
  EchoFromTheDisplay();
  EXPECT_EQ(changes_, 1);
}

TEST_F(ClipboardViewer, ClearingIsNotifiedOnceThoughReportedTwice) {
  {
    TClipboard clipboard(port_);
    clipboard.EmptyClipboard();
  }
  // The clear was already counted when the block closed, so both of these reports must be dropped.
  EchoFromTheDisplay();
  EchoFromTheDisplay();
  EXPECT_EQ(changes_, 1);
}

TEST_F(ClipboardViewer, OtherPartiesChangesAreNotified) {
  Copy("素点合計");
  // No echo has followed the copy yet; this foreign change must still count and not pass for that
  // echo. The counts run 1 for the copy, then 2, 3 and 4.
  QGuiApplication::clipboard()->setText("from an edit control");
  EXPECT_EQ(changes_, 2);
  QGuiApplication::clipboard()->clear();
  EXPECT_EQ(changes_, 3);
  QGuiApplication::clipboard()->setText("again");
  EXPECT_EQ(changes_, 4);
}

TEST_F(ClipboardViewer, OpeningWithoutWritingNotifiesNothing) {
  { TClipboard clipboard(port_); }
  EXPECT_EQ(changes_, 0);
}

TEST_F(ClipboardViewer, RemovedViewerIsNotCalled) {
  // TearDown() passes the same id again, so removal is also exercised on a viewer already gone.
  RemoveClipboardViewer(id_);
  Copy("x");
  QGuiApplication::clipboard()->setText("y");
  EXPECT_EQ(changes_, 0);
}

}  // namespace
