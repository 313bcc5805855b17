// The socket calls under the instance channel: what a failed connection says
// about the file at the path, descriptors that no started program inherits,
// and the socket file that goes with the claim.
#include "platform/qt/ipc/local_socket.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

#include "platform/api/single_instance.h"
#include "runtime_folder.h"

namespace win {
namespace {

constexpr std::chrono::milliseconds kWait{2000};

// Needs an open descriptor: fcntl returns -1 for a bad one, which has this bit set too. The
// callers assert that first.
bool CloseOnExec(int fd) { return (fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0; }

class LocalSocketTest : public testing::Test {
 protected:
  std::string Path(const char* name) const {
    return (runtime_.Path() + QStringLiteral("/") + QString::fromUtf8(name)).toStdString();
  }
  test::TRuntimeFolder runtime_;
};

TEST_F(LocalSocketTest, NoFileMeansNobodyListens) {
  int error = 0;
  EXPECT_FALSE(ConnectLocal(Path("absent"), kWait, error));
  EXPECT_EQ(error, ENOENT);
  EXPECT_TRUE(NoListener(error));
}

TEST_F(LocalSocketTest, ASocketFileWhoseListenerIsGoneRefuses) {
  const std::string path = Path("stale");
  TSocketFd listener = ListenLocal(path);
  ASSERT_TRUE(listener);
  // Closes the listener but leaves its file, which is why the connection below is refused
  // (ECONNREFUSED) and not told that the file is missing (ENOENT).
  listener.Reset();
  int error = 0;
  EXPECT_FALSE(ConnectLocal(path, kWait, error));
  EXPECT_EQ(error, ECONNREFUSED);
  EXPECT_TRUE(NoListener(error));
}

TEST_F(LocalSocketTest, APathTooLongForTheAddressIsRefusedNotCut) {
  // The name alone fills sun_path, so the whole path cannot fit. A path cut to size would name a
  // different file.
  const std::string path = Path(std::string(sizeof(sockaddr_un::sun_path), 'x').c_str());
  EXPECT_FALSE(ListenLocal(path));
  int error = 0;
  EXPECT_FALSE(ConnectLocal(path, kWait, error));
  // To a caller, a path that cannot be a socket address counts as one where nobody listens.
  EXPECT_TRUE(NoListener(error));
}

TEST_F(LocalSocketTest, ARuntimeFolderTooDeepForASocketLeavesTheClaimUnavailable) {
  std::string folder = runtime_.Path().toStdString();
  // Each round adds the seven characters of "/deeper" and creates that level, since mkdir needs an
  // existing parent. At the end the folder alone is too long, even before the class name is added.
  while (folder.size() < sizeof(sockaddr_un::sun_path)) {
    folder += "/deeper";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  }
  qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder));
  TClaimOutcome outcome = TClaimOutcome::kClaimed;
  EXPECT_EQ(TSingleInstance::Claim("TNoksWin", {}, &outcome), nullptr);
  // Must differ from kAnotherInstanceRuns: no other process holds the claim, the socket just
  // cannot be made.
  EXPECT_EQ(outcome, TClaimOutcome::kUnavailable);
  EXPECT_FALSE(FindRunningInstance("TNoksWin"));
}

TEST_F(LocalSocketTest, AnExistingFileIsNeverListenedOver) {
  const std::string path = Path("taken");
  TSocketFd first = ListenLocal(path);
  ASSERT_TRUE(first);
  EXPECT_FALSE(ListenLocal(path));
  int error = 0;
  // The failed second attempt must not have removed the file or disturbed the first listener.
  EXPECT_TRUE(ConnectLocal(path, kWait, error)) << error;
}

TEST_F(LocalSocketTest, EveryDescriptorIsClosedOnExec) {
  const std::string path = Path("exec");
  TSocketFd listener = ListenLocal(path);
  ASSERT_TRUE(listener);
  int error = 0;
  TSocketFd sender = ConnectLocal(path, kWait, error);
  ASSERT_TRUE(sender) << error;
  // The connection already waits in the listener's queue, so connecting and accepting can follow
  // each other in one thread.
  TSocketFd accepted = AcceptLocal(listener.Get());
  ASSERT_TRUE(accepted);
  EXPECT_TRUE(CloseOnExec(listener.Get()));
  EXPECT_TRUE(CloseOnExec(sender.Get()));
  EXPECT_TRUE(CloseOnExec(accepted.Get()));
  EXPECT_FALSE(AcceptLocal(listener.Get())) << "the queue is empty and accept must not wait";
}

TEST_F(LocalSocketTest, SendingToAClosedPeerFailsWithoutASignal) {
  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  TSocketFd ours(pair[0]);
  close(pair[1]);
  // Writing to a closed peer raises SIGPIPE by default, which would end the whole test program;
  // the call has to return -1 instead.
  EXPECT_EQ(SendSome(ours.Get(), "request"), -1);
}

TEST_F(LocalSocketTest, TheSocketFileGoesWithTheClaim) {
  auto instance = TSingleInstance::Claim("TNoksWin", {});
  ASSERT_NE(instance, nullptr);
  // Taken while the claim is held, and used again after the release to look for the same file.
  const std::string path = *InstanceSocketPath("TNoksWin");
  struct stat info {};
  // lstat does not follow links, so a symbolic link to a socket would not pass.
  ASSERT_EQ(lstat(path.c_str(), &info), 0);
  EXPECT_TRUE(S_ISSOCK(info.st_mode));
  // Destroying the instance gives up the claim, and the file must be gone as soon as this returns.
  instance.reset();
  EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
  EXPECT_FALSE(FindRunningInstance("TNoksWin"));
}

}  // namespace
}  // namespace win
