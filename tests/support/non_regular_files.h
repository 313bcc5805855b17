// Paths that name no regular file, as a careless desktop or a hostile user
// leaves them where a file is expected: a FIFO that no one writes, a folder,
// a link to /dev/zero and a listening socket.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct TNonRegularFile {
  std::string kind;  // "fifo", "folder", "device", "socket"
  std::string path;
};

class TNonRegularFiles {
 public:
  // Makes the four under `folder` (with its trailing '/'), each named
  // `kind` + `suffix`.
  TNonRegularFiles(const std::string& folder, const std::string& suffix);
  ~TNonRegularFiles();
  TNonRegularFiles(const TNonRegularFiles&) = delete;
  TNonRegularFiles& operator=(const TNonRegularFiles&) = delete;

  const std::vector<TNonRegularFile>& All() const { return files_; }

 private:
  std::vector<TNonRegularFile> files_;
  int socket_ = -1;
};

// Makes one of the four kinds at `path`; false when it could not be made.
// A socket stays bound as long as `socketFd` is open.
bool MakeNonRegularFile(const std::string& kind, const std::string& path, int& socketFd);

// Runs `step` in a forked child that SIGALRM ends after `seconds`, so that a
// step blocked on a FIFO or eating /dev/zero fails instead of hanging the
// suite. The child's exit code, or the negated signal number.
int RunInChildWithin(unsigned seconds, const std::function<int()>& step);
// The same for a step of gtest checks: 0 when the step failed none of them,
// 1 when it failed one, the negated signal number when it was ended.
int RunChecksInChildWithin(unsigned seconds, const std::function<void()>& step);

// For a test that must open a FIFO in its own process: after `seconds`
// unless stopped first, opens the FIFO for both sides and closes it again,
// which ends an open for reading or writing that blocks on it. Rescued()
// stops it and says whether the deadline had passed.
class TFifoRescue {
 public:
  TFifoRescue(const std::string& fifo, unsigned seconds);
  ~TFifoRescue();
  TFifoRescue(const TFifoRescue&) = delete;
  TFifoRescue& operator=(const TFifoRescue&) = delete;
  bool Rescued();

 private:
  struct TState;
  std::unique_ptr<TState> state_;
};
