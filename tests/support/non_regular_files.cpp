/*
 * Makes the special files and bounds the time a test can spend on them. A step that may block runs
 * in a forked child under an alarm; a test that must open a FIFO in its own process has a helper
 * thread that unblocks it after a deadline.
 */
#include "non_regular_files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "child_process.h"

bool MakeNonRegularFile(const std::string& kind, const std::string& path, int& socketFd) {
  if (kind == "fifo") return mkfifo(path.c_str(), 0600) == 0;
  if (kind == "folder") return mkdir(path.c_str(), 0700) == 0;
  if (kind == "device") return symlink("/dev/zero", path.c_str()) == 0;
  // Any kind other than the three above is made as a socket.
  sockaddr_un address{};
  // Keeps one byte for the terminating zero that address{} supplies: where sun_path has 108 bytes,
  // as on Linux, 107 characters fit and 108 do not.
  if (path.size() >= sizeof address.sun_path) return false;
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size());
  socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  return socketFd >= 0 &&
         bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
         listen(socketFd, 1) == 0;
}

TNonRegularFiles::TNonRegularFiles(const std::string& folder, const std::string& suffix) {
  for (const char* kind : {"fifo", "folder", "device", "socket"}) {
    TNonRegularFile file{kind, folder + kind + suffix};
    // A kind that could not be made is left out, so All() can hold fewer than four.
    if (MakeNonRegularFile(file.kind, file.path, socket_)) files_.push_back(file);
  }
}

TNonRegularFiles::~TNonRegularFiles() {
  if (socket_ >= 0) close(socket_);
}

int RunInChildWithin(unsigned seconds, const std::function<int()>& step) {
  return RunInChild([&] {
    // A handler or an ignored signal inherited through fork would keep the alarm from ending the
    // child. With 0 seconds alarm sets no limit.
    signal(SIGALRM, SIG_DFL);
    alarm(seconds);
    return step();
  });
}

int RunChecksInChildWithin(unsigned seconds, const std::function<void()>& step) {
  return RunInChildWithin(seconds, [&] {
    // The child's copy of the running test's result, which grows as step() adds to it. Only parts
    // added by the step count: with 2 before and 3 after, just index 2 is examined.
    const testing::TestResult& result =
        *testing::UnitTest::GetInstance()->current_test_info()->result();
    const int before = result.total_part_count();
    step();
    for (int i = before; i < result.total_part_count(); ++i)
      if (result.GetTestPartResult(i).failed()) return 1;
    return 0;
  });
}

struct TFifoRescue::TState {
  std::mutex mutex;
  std::condition_variable stopped;
  bool stop = false;
  bool rescued = false;
  std::thread thread;
};

TFifoRescue::TFifoRescue(const std::string& fifo, unsigned seconds)
    : state_(std::make_unique<TState>()) {
  state_->thread = std::thread([state = state_.get(), fifo, seconds] {
    std::unique_lock lock(state->mutex);
    // True means stopped before the deadline. The predicate also covers a stop set before the wait
    // began and spurious wakeups.
    if (state->stopped.wait_for(lock, std::chrono::seconds(seconds), [&] { return state->stop; }))
      return;
    // Open for both reading and writing, which never blocks on a FIFO and
    // completes an open that waits for either side.
    const int fd = open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) close(fd);
    state->rescued = true;
  });
}

bool TFifoRescue::Rescued() {
  {
    std::lock_guard lock(state_->mutex);
    state_->stop = true;
  }
  state_->stopped.notify_all();
  // The join makes the unlocked read of rescued below sound, and the joinable test lets the
  // destructor call this again after a test did.
  if (state_->thread.joinable()) state_->thread.join();
  return state_->rescued;
}

TFifoRescue::~TFifoRescue() { Rescued(); }
