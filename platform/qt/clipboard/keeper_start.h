// Starting the clipboard keeper: its lock taken first, so that a keeper is
// only ever started while no other one runs, then passed on to it.
#pragma once

#include <string>
#include <string_view>

namespace win {

// The keeper lock held through an open file; released when closed.
class TKeeperLock {
 public:
  TKeeperLock() = default;
  ~TKeeperLock();
  TKeeperLock(TKeeperLock&& other) noexcept;
  TKeeperLock& operator=(TKeeperLock&& other) noexcept;
  TKeeperLock(const TKeeperLock&) = delete;
  TKeeperLock& operator=(const TKeeperLock&) = delete;

  // One try: an unheld object while a running keeper holds the lock.
  static TKeeperLock TryTake(const std::string& path);
  bool Held() const { return fd_ >= 0; }
  int Descriptor() const { return fd_; }

 private:
  explicit TKeeperLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

// Starts `keeper` detached (a session of its own, no stream of ours) with
// the lock as its descriptor 3, `utf8` on its standard input and the
// window `owner` that hands the clipboard over. Our hold on the lock ends
// here, so that the keeper's end frees it. Gives the connection on which the
// keeper answers (one byte once it has taken the clipboard, else the end),
// or -1 when it cannot start.
int StartKeeper(const std::string& keeper, TKeeperLock lock, std::string_view utf8,
                unsigned long owner);

}  // namespace win
