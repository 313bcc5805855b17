#include "program_start.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <thread>

#include "platform/single_instance.h"

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;

// How often the socket is tried while the program starts up.
constexpr std::chrono::milliseconds kTryEvery{50};

bool SpawnDetached(const std::string& programPath, pid_t& pid) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int fd = 0; fd <= 2; ++fd) {
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A session of its own: the terminal's hang-up does not reach it.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  char* argv[] = {const_cast<char*>(programPath.c_str()), nullptr};
  const int error = posix_spawn(&pid, programPath.c_str(), &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0;
}

bool HasEnded(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == pid;
}

}  // namespace

TProgramStart StartProgramAndAwait(const std::string& programPath, std::string_view className,
                                   std::chrono::milliseconds wait) {
  pid_t pid = 0;
  if (!SpawnDetached(programPath, pid)) return TProgramStart::kCannotStart;
  const TClock::time_point deadline = TClock::now() + wait;
  for (;;) {
    if (win::FindRunningInstance(className)) return TProgramStart::kAnswers;
    // A program that cannot be executed ends at once with 127.
    if (HasEnded(pid)) return TProgramStart::kEnded;
    if (TClock::now() >= deadline) return TProgramStart::kSilent;
    std::this_thread::sleep_for(kTryEvery);
  }
}
