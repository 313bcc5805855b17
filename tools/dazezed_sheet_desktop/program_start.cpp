/*
 * Starts the program in a session of its own and waits for its report over a socket pair. The
 * child gets one end under a fixed descriptor number, which an environment variable tells it; the
 * other end is polled here while the program is also looked for by its class name. What ends the
 * wait first decides the outcome, and the child's exit status can still overrule it.
 */
#include "tools/dazezed_sheet_desktop/program_start.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include <string>
#include <vector>

#include "core/instance_requests.h"
#include "platform/host/instance_frame.h"
#include "platform/host/start_report.h"

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;

// How often the socket is tried while the program starts up; the report
// itself wakes us at once.
constexpr std::chrono::milliseconds kTryEvery{20};
// The report's socket as the program finds it.
constexpr int kReportDescriptor = 3;

// Copies this process's environment but drops an inherited report variable, so that the child
// finds a single entry, with the value 3.
std::vector<std::string> EnvironmentWithReport() {
  std::vector<std::string> variables;
  const std::string prefix = std::string(kStartReportVariable) + '=';
  for (char** variable = environ; *variable; ++variable) {
    if (std::string_view(*variable).starts_with(prefix)) continue;
    variables.emplace_back(*variable);
  }
  variables.push_back(prefix + std::to_string(kReportDescriptor));
  return variables;
}

bool SpawnDetached(const std::string& programPath, int reportEnd, pid_t& pid) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd = 0; fd <= 2; ++fd) {
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  }
  // The pair is close-on-exec; the duplicate made here is not, which is what carries the report's
  // end into the program.
  posix_spawn_file_actions_adddup2(&actions, reportEnd, kReportDescriptor);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A session of its own: the terminal's hang-up does not reach it.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  std::vector<std::string> variables = EnvironmentWithReport();
  // Holds pointers into the strings of `variables`, which must stay alive and unchanged until
  // posix_spawn returns.
  std::vector<char*> envp;
  envp.reserve(variables.size() + 1);
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  char* argv[] = {const_cast<char*>(programPath.c_str()), nullptr};
  const int error =
      posix_spawn(&pid, programPath.c_str(), &actions, &attributes, argv, envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0;
}

enum class TReportRead { kWaiting, kReport, kClosed };

// Waits up to `wait` for more of the report; kClosed when the program closed
// the socket without a whole report (it ended, or it was a second start).
TReportRead ReadReport(int fd, std::string& buffer, std::chrono::milliseconds wait,
                       win::TInstanceFrame& frame) {
  pollfd watched{fd, POLLIN, 0};
  // A timeout and a failed poll both count as waiting; the caller's time limits end the loop in
  // either case.
  if (poll(&watched, 1, static_cast<int>(wait.count())) <= 0) return TReportRead::kWaiting;
  char piece[1024];
  const ssize_t got = recv(fd, piece, sizeof piece, MSG_DONTWAIT);
  if (got < 0)
    return errno == EINTR || errno == EAGAIN ? TReportRead::kWaiting : TReportRead::kClosed;
  if (got == 0) return TReportRead::kClosed;
  // A stream socket may deliver a frame in pieces, so the buffer belongs to the caller and grows
  // from call to call until a whole frame decodes.
  buffer.append(piece, static_cast<std::size_t>(got));
  std::size_t consumed = 0;
  switch (win::DecodeFrame(buffer, frame, consumed)) {
    case win::TFrameRead::kComplete:
      return TReportRead::kReport;
    case win::TFrameRead::kInvalid:
      return TReportRead::kClosed;
    case win::TFrameRead::kIncomplete:
      return TReportRead::kWaiting;
  }
  return TReportRead::kWaiting;
}

std::optional<win::TInstanceReply> AsReply(const win::TInstanceFrame& frame) {
  // Any other whole frame is no report, and AwaitReport then treats it like a closed socket.
  if (frame.kind != win::TFrameKind::kReply || frame.message != kReadClipboardAndReportRequest)
    return std::nullopt;
  return win::TInstanceReply{static_cast<win::WPARAM>(frame.wParam),
                             static_cast<win::LRESULT>(frame.lParam), frame.payload};
}

TStartedProgram AwaitReport(int fd, std::string_view className, TClock::duration startWait,
                            TClock::duration reportWait) {
  const TClock::time_point started = TClock::now();
  bool answers = false;
  std::string buffer;
  for (;;) {
    win::TInstanceFrame frame;
    switch (ReadReport(fd, buffer, kTryEvery, frame)) {
      case TReportRead::kReport:
        if (std::optional<win::TInstanceReply> reply = AsReply(frame))
          return {TProgramStart::kReported, std::move(reply)};
        [[fallthrough]];
      case TReportRead::kClosed:
        return {win::FindRunningInstance(className) ? TProgramStart::kAnswers
                                                    : TProgramStart::kEnded};
      case TReportRead::kWaiting:
        break;
    }
    // Once it runs, its start-up questions wait for the teacher.
    if (!answers) answers = win::FindRunningInstance(className);
    const TClock::duration waited = TClock::now() - started;
    // Both limits count from `started`. With waits of 10 s and 60 s, a program not found by 10 s
    // is kSilent, while one found after 2 s has until 70 s before it is kUnfinished.
    if (!answers && waited >= startWait) return {TProgramStart::kSilent};
    if (waited >= startWait + reportWait) return {TProgramStart::kUnfinished};
  }
}

}  // namespace

TStartedProgram StartProgramAndAwait(const std::string& programPath, std::string_view className,
                                     std::chrono::milliseconds startWait,
                                     std::chrono::milliseconds reportWait) {
  int ends[2];
  // Without a socket pair the default outcome, kCannotStart, is returned; a failed spawn leaves
  // the same one.
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return {};
  pid_t pid = 0;
  const bool spawned = SpawnDetached(programPath, ends[1], pid);
  // Our copy of the child's end must go before the wait: while it is open, recv reports no end of
  // stream, and a program that ended would look like one still starting.
  close(ends[1]);
  TStartedProgram result;
  if (spawned) result = AwaitReport(ends[0], className, startWait, reportWait);
  close(ends[0]);
  // A program that cannot be executed ends at once with 127.
  int status = 0;
  // WNOHANG returns 0 while the program runs, so its outcome stands and nobody waits for its end.
  // Exit code 127 replaces what the closed socket suggested, such as kEnded.
  if (spawned && waitpid(pid, &status, WNOHANG) == pid && WIFEXITED(status) &&
      WEXITSTATUS(status) == 127)
    result.outcome = TProgramStart::kCannotStart;
  return result;
}
