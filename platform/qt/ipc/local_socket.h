// Unix domain stream sockets for the instance channel, on the system calls
// themselves: a listening socket at a path, a connection to one, and the
// descriptor that closes itself. Every descriptor is close-on-exec, so the
// programs the program starts inherit none.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace win {

class TSocketFd {
 public:
  TSocketFd() = default;
  explicit TSocketFd(int fd) : fd_(fd) {}
  TSocketFd(TSocketFd&& other) noexcept : fd_(other.Release()) {}
  TSocketFd& operator=(TSocketFd&& other) noexcept;
  ~TSocketFd() { Reset(); }

  int Get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  int Release();
  void Reset();

 private:
  int fd_ = -1;
};

// A blocking connection; a listener whose queue is full is waited for at
// most `wait`. On failure `error` holds the errno.
TSocketFd ConnectLocal(const std::string& path, std::chrono::milliseconds wait, int& error);

// Whether a failed connection shows that nobody listens at the path, so that
// a socket file there is left over and may be replaced.
bool NoListener(int connectError);

// A non-blocking listening socket bound to `path`, which must not exist.
TSocketFd ListenLocal(const std::string& path);

// The next waiting connection, non-blocking; none when the queue is empty.
TSocketFd AcceptLocal(int listener);

// Writes what the socket takes without waiting, never raising SIGPIPE; the
// number of bytes written, or -1 when the peer is gone.
long SendSome(int fd, std::string_view bytes);

}  // namespace win
