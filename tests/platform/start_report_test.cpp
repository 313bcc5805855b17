// The start-up report channel: a socket named in the environment gets one
// reply frame and is closed; anything else named there is no channel. Either
// way the variable leaves the environment, so that no child inherits it.
#include "platform/host/start_report.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "environment_override.h"
#include "platform/host/instance_frame.h"

namespace {

// A program's own variable and request: the layer takes both from it.
constexpr const char* kStartReportVariable = "TEST_START_REPORT_FD";
constexpr unsigned kReadClipboardAndReportRequest = win::WM_USER + 7;
constexpr unsigned kSheetRefused = 0;
constexpr unsigned kSheetTaken = 1;

std::string ReadToEnd(int fd) {
  std::string bytes;
  char piece[256];
  for (ssize_t got; (got = read(fd, piece, sizeof piece)) > 0;)
    bytes.append(piece, static_cast<std::size_t>(got));
  return bytes;
}

TEST(StartReport, PassedSocketGetsOneReplyFrameAndIsClosed) {
  int ends[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  TEnvironmentOverride environment;
  environment.Set(kStartReportVariable, std::to_string(ends[1]));
  auto report = win::TakeStartReportChannel(kStartReportVariable, kReadClipboardAndReportRequest);
  EXPECT_EQ(std::getenv(kStartReportVariable), nullptr);
  ASSERT_TRUE(report);
  EXPECT_EQ(fcntl(ends[1], F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
  report({kSheetRefused, 5, "満点を越える"});
  report({kSheetTaken, 0});  // only the first is sent

  const std::string bytes = ReadToEnd(ends[0]);
  close(ends[0]);
  win::TInstanceFrame frame;
  std::size_t consumed = 0;
  ASSERT_EQ(win::DecodeFrame(bytes, frame, consumed), win::TFrameRead::kComplete);
  EXPECT_EQ(consumed, bytes.size());
  EXPECT_EQ(frame.kind, win::TFrameKind::kReply);
  EXPECT_EQ(frame.message, kReadClipboardAndReportRequest);
  EXPECT_EQ(frame.wParam, kSheetRefused);
  EXPECT_EQ(frame.lParam, 5);
  EXPECT_EQ(frame.payload, "満点を越える");
}

TEST(StartReport, AnythingButASocketIsNoChannel) {
  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const std::string values[] = {"", "x3", "3x", "-4", "1", "2", std::to_string(pipeEnds[1]), "999"};
  for (const std::string& value : values) {
    TEnvironmentOverride environment;
    environment.Set(kStartReportVariable, value);
    EXPECT_FALSE(win::TakeStartReportChannel(kStartReportVariable, kReadClipboardAndReportRequest))
        << "'" << value << "'";
    EXPECT_EQ(std::getenv(kStartReportVariable), nullptr) << "'" << value << "'";
  }
  close(pipeEnds[0]);
  close(pipeEnds[1]);
}

}  // namespace
