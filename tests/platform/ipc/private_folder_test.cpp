/*
 * Checks that a folder can be made, or turned, into one with mode 0700, and that a link or plain
 * file in its place is refused. The folder tests work in a temporary directory and compare
 * EnsurePrivateFolder with IsPrivateFolder or the mode on disk. The last test covers how a socket
 * path is built from a class name.
 */
#include "platform/qt/ipc/private_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/api/single_instance.h"
#include "runtime_folder.h"

namespace win {
namespace {

mode_t ModeOf(const std::string& path) {
  // lstat reads the entry itself, so a link is not followed. The mask drops the file type bits and
  // keeps the permission bits.
  struct stat info {};
  EXPECT_EQ(lstat(path.c_str(), &info), 0);
  return info.st_mode & 07777;
}

class PrivateFolderTest : public testing::Test {
 protected:
  std::string In(const char* name) const { return (base_.path() + "/" + name).toStdString(); }
  QTemporaryDir base_;
};

TEST_F(PrivateFolderTest, NewFolderIsCreatedForThisUserOnly) {
  const std::string folder = In("fresh");
  ASSERT_TRUE(EnsurePrivateFolder(folder));
  EXPECT_EQ(ModeOf(folder), 0700u);
  EXPECT_TRUE(IsPrivateFolder(folder));
}

TEST_F(PrivateFolderTest, OwnFolderOpenToOthersIsClosed) {
  const std::string folder = In("open");
  ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
  // The umask can cut the mode given to mkdir; chmod sets 0755 exactly.
  ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
  EXPECT_FALSE(IsPrivateFolder(folder));
  ASSERT_TRUE(EnsurePrivateFolder(folder));
  EXPECT_EQ(ModeOf(folder), 0700u);
}

TEST_F(PrivateFolderTest, LinkOrFileInItsPlaceIsRefused) {
  const std::string target = In("target");
  ASSERT_TRUE(EnsurePrivateFolder(target));
  const std::string link = In("link");
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  EXPECT_FALSE(IsPrivateFolder(link));
  EXPECT_FALSE(EnsurePrivateFolder(link));

  const std::string file = In("file");
  QFile plain(QString::fromStdString(file));
  ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
  plain.close();
  EXPECT_FALSE(EnsurePrivateFolder(file));
}

TEST(InstanceSocketPath, IsTheClassNameInTheRuntimeFolder) {
  test::TRuntimeFolder runtime;
  ASSERT_TRUE(runtime.IsValid());
  EXPECT_EQ(InstanceSocketPath("TNoksWin"), runtime.Path().toStdString() + "/TNoksWin");
  // A name that is empty, a dot entry or holds a slash gives no path.
  for (const char* name : {"", ".", "..", "a/b", "../TNoksWin"})
    EXPECT_EQ(InstanceSocketPath(name), std::nullopt) << name;
}

}  // namespace
}  // namespace win
