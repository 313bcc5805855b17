// The single instance between real processes: a helper program claims the
// class and answers, the test process sends.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <memory>
#include <vector>

#include "case_names.h"
#include "instance_process_fixture.h"
#include "platform/api/single_instance.h"
#include "platform/host/instance_frame.h"
#include "runtime_folder.h"

namespace win {
namespace {

using case_names::PrintTo;
using namespace test;

TEST_F(InstanceProcessTest, WithoutAnInstanceNothingIsFoundAndSendFails) {
  EXPECT_FALSE(FindRunningInstance(kClass));
  // A failed send is nullopt, which keeps it apart from a handler that answers 0.
  EXPECT_EQ(SendToRunningInstance(kClass, kReadClipboard), std::nullopt);
}

TEST_F(InstanceProcessTest, SendReturnsOnlyAfterTheHandlerFinished) {
  StartRunningInstance();
  EXPECT_TRUE(FindRunningInstance(kClass));
  // The marker must not exist yet, or finding it after the send would prove nothing.
  ASSERT_FALSE(QFile::exists(MarkerPath()));
  EXPECT_EQ(SendToRunningInstance(kClass, kReadClipboard), 0);
  // The handler writes the marker at its very end, after a nested event loop.
  QFile marker(MarkerPath());
  ASSERT_TRUE(marker.open(QIODevice::ReadOnly));
  EXPECT_EQ(marker.readAll(), "handled");
}

TEST_F(InstanceProcessTest, ParametersReachTheHandlerAndItsResultComesBack) {
  StartRunningInstance();
  struct {
    WPARAM wParam;
    LPARAM lParam;
    // Expected is wParam * 1000 + lParam, such as 7 * 1000 - 5 = 6995. The third case needs more
    // than 32 bits, and the last shows that -1 is an ordinary result and not a sign of failure.
    LRESULT result;
  } const cases[] = {{0, 0, 0}, {7, -5, 6995}, {123456789, -42, 123456788958}, {0, -1, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(SendToRunningInstance(kClass, kEcho, c.wParam, c.lParam), c.result) << c.wParam;
}

TEST_F(InstanceProcessTest, SecondClaimWhileOneRunsFails) {
  StartRunningInstance();
  // Starts at the value a failed claim must not leave behind, so the check below proves that Claim
  // wrote the outcome.
  TClaimOutcome outcome = TClaimOutcome::kClaimed;
  EXPECT_EQ(TSingleInstance::Claim(kClass, {}, &outcome), nullptr);
  EXPECT_EQ(outcome, TClaimOutcome::kAnotherInstanceRuns);

  // The same attempt from a further process, which prints its line and ends by itself because it
  // never enters its event loop.
  QProcess& second = Launch();
  EXPECT_EQ(FirstLine(second), "taken");
  ASSERT_TRUE(second.waitForFinished(kWaitMs));
  EXPECT_EQ(second.exitCode(), 0);
  // Neither losing claim may take away the socket of the instance that runs.
  EXPECT_TRUE(FindRunningInstance(kClass));
}

TEST_F(InstanceProcessTest, SimultaneousStartsClaimOnlyOnce) {
  constexpr int kStarts = 5;
  // Launch does not wait for any output, so the five processes race for the claim; their answers
  // are read only afterwards.
  for (int i = 0; i < kStarts; ++i) Launch();
  int ready = 0, taken = 0;
  for (auto& helper : helpers_) {
    const QByteArray line = FirstLine(*helper);
    // A helper that prints "unavailable" or nothing adds to neither count, so the sums below fail
    // for it as well.
    ready += line == "ready";
    taken += line == "taken";
  }
  EXPECT_EQ(ready, 1);
  EXPECT_EQ(taken, kStarts - 1);
  EXPECT_EQ(SendToRunningInstance(kClass, kEcho, 1, 2), 1002);
}

TEST_F(InstanceProcessTest, SocketLeftByACrashedInstanceIsReplaced) {
  // The reference stays valid when a second helper is added later, since helpers_ holds pointers
  // and not the processes themselves.
  QProcess& crashed = StartRunningInstance();
  ::kill(static_cast<pid_t>(crashed.processId()), SIGKILL);
  // Until the process has really ended it could still hold the listening socket, and the checks
  // below would find it.
  ASSERT_TRUE(crashed.waitForFinished(kWaitMs));
  // SIGKILL leaves no time to clean up; without the leftover file the test would not cover a
  // replacement.
  ASSERT_TRUE(QFile::exists(SocketPath()));
  EXPECT_FALSE(FindRunningInstance(kClass));

  StartRunningInstance();
  EXPECT_EQ(SendToRunningInstance(kClass, kEcho, 3, 4), 3004);
}

TEST_F(InstanceProcessTest, StaleSocketFileWithoutListenerIsReplaced) {
  // A bound socket whose owner closed it without removing the file.
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray path = QFile::encodeName(SocketPath());
  // Strictly less, so that the zeroed address keeps a terminating NUL after the path.
  ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof address.sun_path);
  std::copy(path.begin(), path.end(), address.sun_path);
  // bind alone creates the file. listen is never called, so nothing can accept a connection there.
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  close(fd);
  ASSERT_TRUE(QFile::exists(SocketPath()));
  EXPECT_FALSE(FindRunningInstance(kClass));

  StartRunningInstance();
  EXPECT_EQ(SendToRunningInstance(kClass, kEcho, 5, 6), 5006);
}

TEST_F(InstanceProcessTest, PeerThatDiesWhileHandlingGivesAClearFailure) {
  QProcess& helper = StartRunningInstance();
  EXPECT_EQ(SendToRunningInstance(kClass, kDieWhileHandling), std::nullopt);
  ASSERT_TRUE(helper.waitForFinished(kWaitMs));
  // Exit code 3 comes from the handler's _exit, which shows that the request arrived and the
  // helper ended before it could reply.
  EXPECT_EQ(helper.exitCode(), 3);
}

TEST_F(InstanceProcessTest, SendGivesUpAtItsTimeOut) {
  StartRunningInstance();
  // The handler's nested loop takes 100 ms; the sender allows 50 ms.
  EXPECT_EQ(SendToRunningInstance(kClass, kReadClipboard, 0, 0, std::chrono::milliseconds(50)),
            std::nullopt);
  // The first handler may still be in its nested loop here, and the sender it would answer has
  // gone. The instance must cope with that and still answer 1 * 1000 + 1 = 1001.
  EXPECT_EQ(SendToRunningInstance(kClass, kEcho, 1, 1), 1001);
}

struct TBadPeer {
  const char* name;
  std::string bytes;
};

// Builds a valid echo request and overwrites at most one byte: Request(8, 9) puts 9 at offset 8.
// patchAt 0 means no change, so the first byte cannot be patched this way.
std::string Request(std::size_t patchAt = 0, char value = 0, unsigned message = kEcho) {
  std::string bytes = EncodeFrame({TFrameKind::kRequest, message, 1, 1});
  if (patchAt != 0) bytes[patchAt] = value;
  return bytes;
}

class InstanceDropsPeer : public InstanceProcessTest,
                          public testing::WithParamInterface<TBadPeer> {};

// The server must close the connection without answering and go on serving.
TEST_P(InstanceDropsPeer, AndServesTheNextSender) {
  // A silent-peer time-out of 300 ms ends the cases that send too little well within kWaitMs.
  StartRunningInstance({MarkerPath(), QStringLiteral("300")});
  QLocalSocket peer;
  peer.connectToServer(SocketPath());
  ASSERT_TRUE(peer.waitForConnected(kWaitMs));
  const std::string& bytes = GetParam().bytes;
  // The Silent case has nothing to send, and waitForBytesWritten would report failure with nothing
  // to write.
  if (!bytes.empty()) {
    peer.write(bytes.data(), static_cast<qint64>(bytes.size()));
    ASSERT_TRUE(peer.waitForBytesWritten(kWaitMs));
  }
  ASSERT_TRUE(peer.state() == QLocalSocket::UnconnectedState || peer.waitForDisconnected(kWaitMs));
  EXPECT_EQ(peer.readAll(), QByteArray());
  // A new connection gets 2 * 1000 + 3 = 2003, so the bad peer has not stopped the server.
  EXPECT_EQ(SendToRunningInstance(kClass, kEcho, 2, 3), 2003);
}

// Silent and the half header can only be ended by the time-out; the others are refused for what
// they contain. WM_USER + 9 is absent from the messages the helper registers.
INSTANTIATE_TEST_SUITE_P(
    Faults, InstanceDropsPeer,
    testing::Values(TBadPeer{"Silent", std::string()},
                    TBadPeer{"StopsHalfwayThroughTheHeader", Request().substr(0, 10)},
                    TBadPeer{"OverLong",
                             std::string("\xE8\x03\0\0DZSI", 8) + std::string(1000, 'x')},
                    TBadPeer{"Garbage", std::string(64, '\xA5')},
                    TBadPeer{"WrongVersion", Request(8, 9)},
                    TBadPeer{"ReplyInsteadOfRequest", Request(10, 2)},
                    TBadPeer{"MessageTheHandlerDoesNotAnswer", Request(0, 0, WM_USER + 9)}),
    case_names::ByName());

}  // namespace
}  // namespace win
