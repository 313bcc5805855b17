// ShellExecute and FindExecutable against the real xdg-utils, in temporary
// XDG folders with a registered default opener that only copies the file it
// is given to a marker.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileSystemWatcher>

#include "platform/api/shell.h"
#include "platform/base/windows_types.h"
#include "xdg_home.h"

namespace win {
namespace {

// SetUp builds the association in the order it depends on: the applications folder, the desktop
// entry in it, then the registration that refers to the entry by its file name. The document comes
// last.
class XdgShellTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(xdg_.IsValid());
    // The marker lies directly in the home folder because that is the folder the opening test
    // watches.
    marker_ = xdg_.Home() + "/opened-copy";
    ASSERT_TRUE(QDir().mkpath(xdg_.DataHome() + "/applications"));
    // The opener replaces %f with the path of the opened file, so opening list.txt runs cp with
    // list.txt as the source and the marker as the target.
    ASSERT_TRUE(test::WriteTextFile(xdg_.DataHome() + "/applications/marker-writer.desktop",
                                    "[Desktop Entry]\nType=Application\nName=Marker\nExec=cp %f " +
                                        QFile::encodeName(marker_) + "\nMimeType=text/plain;\n"));
    ASSERT_EQ(test::RunForLine("xdg-mime", {"default", "marker-writer.desktop", "text/plain"}), "");
    document_ = xdg_.Home() + "/list.txt";
    ASSERT_TRUE(test::WriteTextFile(document_, "score sheet\n"));
  }

  test::TXdgHome xdg_;
  QString marker_, document_;
};

TEST_F(XdgShellTest, FindExecutableGivesTheRegisteredDefault) {
  // The answer is the name of the desktop entry, not the path of the program in its Exec line.
  EXPECT_EQ(FindExecutable(document_.toStdString()), "marker-writer.desktop");
}

TEST_F(XdgShellTest, ShellExecuteOpensWithTheDefaultOpener) {
  // The watcher is in place before the launch, so the creation of the marker cannot slip by
  // unseen.
  QFileSystemWatcher watcher({xdg_.Home()});
  bool changed = false;
  QObject::connect(&watcher, &QFileSystemWatcher::directoryChanged, [&] { changed = true; });
  ASSERT_EQ(ShellExecute(nullptr, "open", document_.toStdString(), "", "", SW_SHOWNORMAL),
            kShellExecuteSucceeded);
  // The folder can report a change as soon as cp creates the marker, before its text is written.
  // The condition therefore compares the whole content and keeps waiting on an empty or partial
  // copy; once set, the changed flag stays set for the later tries.
  ASSERT_TRUE(test::ProcessEventsUntil([&] {
    if (!changed) return false;
    QFile copy(marker_);
    return copy.open(QIODevice::ReadOnly) && copy.readAll() == "score sheet\n";
  }));
}

TEST_F(XdgShellTest, TypeWithoutDefaultHasNoAssociation) {
  const QString blob = xdg_.Home() + "/blob.unknown-to-all";
  // The length is given explicitly because the data starts with a zero byte, at which a plain C
  // string would end.
  ASSERT_TRUE(test::WriteTextFile(blob, QByteArray("\x00\x01\x02\x03\xFF", 5)));
  const QString type = test::RunForLine("xdg-mime", {"query", "filetype", blob});
  // A precondition and not the behaviour under test: if this system has a default for the detected
  // type, the test stops here and prints that type.
  ASSERT_EQ(test::RunForLine("xdg-mime", {"query", "default", type}), "") << type.toStdString();
  EXPECT_EQ(ShellExecute(nullptr, "open", blob.toStdString(), "", "", SW_SHOWNORMAL),
            SE_ERR_NOASSOC);
  EXPECT_EQ(FindExecutable(blob.toStdString()), "");
}

}  // namespace
}  // namespace win
