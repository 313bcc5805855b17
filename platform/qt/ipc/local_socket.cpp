#include "local_socket.h"

#include <sys/socket.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace win {
namespace {

// As many connections as may wait to be accepted; a second start and a
// companion or two are the most there ever are.
constexpr int kListenBacklog = 50;

bool AddressOf(const std::string& path, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (path.empty() || path.size() >= sizeof address.sun_path ||
      path.find('\0') != std::string::npos)
    return false;
  path.copy(address.sun_path, path.size());
  return true;
}

timeval TimevalOf(std::chrono::milliseconds wait) {
  // A zero time-out would mean none at all.
  const auto micros = std::max<long long>(
      std::chrono::duration_cast<std::chrono::microseconds>(wait).count(), 1000);
  return {static_cast<time_t>(micros / 1000000), static_cast<suseconds_t>(micros % 1000000)};
}

}  // namespace

TSocketFd& TSocketFd::operator=(TSocketFd&& other) noexcept {
  if (this != &other) {
    Reset();
    fd_ = other.Release();
  }
  return *this;
}

int TSocketFd::Release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

void TSocketFd::Reset() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

TSocketFd ConnectLocal(const std::string& path, std::chrono::milliseconds wait, int& error) {
  sockaddr_un address;
  if (!AddressOf(path, address)) {
    error = ENAMETOOLONG;
    return {};
  }
  TSocketFd socketFd(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!socketFd) {
    error = errno;
    return {};
  }
  // On Linux the send time-out also bounds the wait for a full listen queue.
  const timeval limit = TimevalOf(wait);
  setsockopt(socketFd.Get(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
  while (connect(socketFd.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) !=
         0) {
    if (errno == EINTR) continue;
    error = errno;
    return {};
  }
  return socketFd;
}

bool NoListener(int connectError) {
  // A path too long for an address has no listener either: none can bind it.
  return connectError == ENOENT || connectError == ECONNREFUSED || connectError == EINVAL ||
         connectError == ENAMETOOLONG;
}

TSocketFd ListenLocal(const std::string& path) {
  sockaddr_un address;
  if (!AddressOf(path, address)) return {};
  TSocketFd listener(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!listener ||
      bind(listener.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    return {};
  if (listen(listener.Get(), kListenBacklog) != 0) {
    unlink(path.c_str());
    return {};
  }
  return listener;
}

TSocketFd AcceptLocal(int listener) {
  for (;;) {
    const int fd = accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd >= 0 || errno != EINTR) return TSocketFd(fd);
  }
}

long SendSome(int fd, std::string_view bytes) {
  for (;;) {
    const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent >= 0) return static_cast<long>(sent);
    if (errno == EINTR) continue;
    return errno == EAGAIN || errno == EWOULDBLOCK ? 0 : -1;
  }
}

}  // namespace win
