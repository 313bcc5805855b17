#include "keeper_start.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <utility>

extern char** environ;

namespace win {
namespace {

constexpr int kKeeperLockDescriptor = 3;
// Above the descriptors the child's own are made from.
constexpr int kFirstFreeDescriptor = 10;

bool SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

bool Spawn(const std::string& keeper, int lock, int input, unsigned long owner) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, lock, kKeeperLockDescriptor);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A session of its own: the terminal's hang-up does not reach it.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  std::string window = std::to_string(owner);
  char* argv[] = {const_cast<char*>(keeper.c_str()), window.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawn(&pid, keeper.c_str(), &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0;
}

}  // namespace

TKeeperLock::~TKeeperLock() {
  if (fd_ >= 0) close(fd_);
}

TKeeperLock::TKeeperLock(TKeeperLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

TKeeperLock& TKeeperLock::operator=(TKeeperLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

TKeeperLock TKeeperLock::TryTake(const std::string& path) {
  const int opened = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (opened < 0) return {};
  // Out of the way of the descriptors the keeper's start arranges.
  const int fd = fcntl(opened, F_DUPFD_CLOEXEC, kFirstFreeDescriptor);
  close(opened);
  if (fd < 0) return {};
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return {};
  }
  return TKeeperLock(fd);
}

int StartKeeper(const std::string& keeper, TKeeperLock lock, std::string_view utf8,
                unsigned long owner) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return -1;
  const bool started = Spawn(keeper, lock.Descriptor(), ends[1], owner);
  close(ends[1]);
  lock = TKeeperLock();
  // The keeper reads the whole text before anything else; a keeper that
  // ended at once breaks the connection instead.
  if (!started || !SendAll(ends[0], utf8) || shutdown(ends[0], SHUT_WR) != 0) {
    close(ends[0]);
    return -1;
  }
  return ends[0];
}

}  // namespace win
