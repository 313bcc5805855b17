// The peer check: a connection from a process of another user is closed
// without an answer. Needs root, to be another user for one child process.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "platform/api/single_instance.h"
#include "platform/host/instance_frame.h"
#include "runtime_folder.h"

namespace win {
namespace {

constexpr uid_t kNobody = 65534;

// In the child: connect as `uid`, send `request`, exit 0 when the server
// closes (or resets) without a byte of reply, 1 when it answers, 2 when it cannot try.
[[noreturn]] void ConnectAs(uid_t uid, const std::string& socketPath, const std::string& request) {
  if (setgid(uid) != 0 || setuid(uid) != 0) _exit(2);
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  socketPath.copy(address.sun_path, sizeof address.sun_path - 1);
  if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) _exit(2);
  // The server may close before the request is out: that is a refusal too.
  if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) < 0 && errno != EPIPE &&
      errno != ECONNRESET)
    _exit(2);
  char reply[64];
  _exit(read(fd, reply, sizeof reply) > 0 ? 1 : 0);
}

TEST(InstancePeerCheck, ConnectionOfAnotherUserIsClosedUnanswered) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
  test::TRuntimeFolder runtime;
  int handled = 0;
  TInstanceCallbacks callbacks;
  callbacks.messages = {WM_USER + 6};
  callbacks.handleRequest = [&](const TInstanceRequest&) { return TInstanceReply{0, ++handled}; };
  auto instance = TSingleInstance::Claim("TNoksWin", std::move(callbacks));
  ASSERT_NE(instance, nullptr);
  const std::string socketPath = *InstanceSocketPath("TNoksWin");
  // Let the other user reach the socket at all; only the peer check stops it.
  ASSERT_EQ(chmod(runtime.Path().toLocal8Bit().constData(), 0711), 0);
  ASSERT_EQ(chmod(socketPath.c_str(), 0777), 0);
  const std::string request = EncodeFrame({TFrameKind::kRequest, WM_USER + 6, 0, 0});

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) ConnectAs(kNobody, socketPath, request);
  int status = 0;
  bool ended = false;
  ASSERT_TRUE(test::ProcessEventsUntil(
      [&] { return ended = ended || waitpid(child, &status, WNOHANG) == child; }));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(handled, 0);
}

}  // namespace
}  // namespace win
