/*
 * Sends one request over a fresh connection to the running instance and blocks its caller until
 * the reply is in. The peer's user is checked before a byte is written. One steady-clock deadline
 * covers sending and waiting for the reply, while connecting has its own limit. A request that
 * fails at any step comes out as nullopt, without the reason.
 */
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <limits>

#include "local_socket.h"
#include "platform/api/single_instance.h"
#include "platform/host/instance_frame.h"
#include "private_folder.h"

namespace win {
namespace {

using TClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kConnectWait{5000};

// Connects to the instance of `className` and makes sure it runs as this user.
TSocketFd ConnectToInstance(std::string_view className) {
  const std::optional<std::string> path = InstanceSocketPath(className);
  if (!path) return {};
  int error = 0;
  TSocketFd socket = ConnectLocal(*path, kConnectWait, error);
  if (!socket || !PeerIsThisUser(socket.Get())) return {};
  return socket;
}

int MillisecondsLeft(TClock::time_point deadline) {
  // poll takes a negative time-out as no limit, so a deadline already passed must give 0. Rounding
  // up turns 0.4 ms left into 1, where rounding down would give 0 and end the wait early.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - TClock::now());
  return static_cast<int>(
      std::clamp<std::int64_t>(left.count(), 0, std::numeric_limits<int>::max()));
}

// Waits for `events` on the socket until the deadline; false when it passes.
bool AwaitSocket(int fd, short events, TClock::time_point deadline) {
  for (;;) {
    pollfd watched{fd, events, 0};
    // The time left is worked out anew on each round, so signals that interrupt poll do not
    // lengthen the wait.
    const int ready = poll(&watched, 1, MillisecondsLeft(deadline));
    // A closed or broken connection counts as ready too; the caller's next send or recv finds that
    // out.
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

bool SendWhole(int fd, std::string_view bytes, TClock::time_point deadline) {
  while (!bytes.empty()) {
    const long sent = SendSome(fd, bytes);
    if (sent < 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
    // SendSome returns 0 when the socket's buffer is full; without this wait the loop would spin.
    if (!bytes.empty() && !AwaitSocket(fd, POLLOUT, deadline)) return false;
  }
  return true;
}

std::optional<TInstanceFrame> AwaitReply(int fd, TClock::time_point deadline) {
  std::string buffer;
  for (;;) {
    TInstanceFrame reply;
    std::size_t consumed = 0;
    const TFrameRead read = DecodeFrame(buffer, reply, consumed);
    if (read == TFrameRead::kComplete) return reply;
    if (read == TFrameRead::kInvalid || !AwaitSocket(fd, POLLIN, deadline)) return std::nullopt;
    char piece[1024];
    // The connected socket is a blocking one, so MSG_DONTWAIT keeps recv from hanging past the
    // deadline if poll reported data that is not there.
    const ssize_t got = recv(fd, piece, sizeof piece, MSG_DONTWAIT);
    // Nothing more comes when the peer has closed: it died.
    if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) return std::nullopt;
    if (got > 0) buffer.append(piece, static_cast<std::size_t>(got));
  }
}

}  // namespace

bool FindRunningInstance(std::string_view className) {
  return static_cast<bool>(ConnectToInstance(className));
}

// A nullopt does not prove that the request went unhandled: the server replies only once its
// handler has returned, which may be after the deadline.
std::optional<TInstanceReply> SendRequestToRunningInstance(std::string_view className,
                                                           const TInstanceRequest& request,
                                                           std::chrono::milliseconds timeout) {
  if (request.payload.size() > kFramePayloadCap) return std::nullopt;
  const TClock::time_point deadline = TClock::now() + timeout;
  const TSocketFd socket = ConnectToInstance(className);
  if (!socket) return std::nullopt;
  const std::string bytes =
      EncodeFrame({TFrameKind::kRequest, request.message,
                   static_cast<std::uint64_t>(request.wParam), request.lParam, request.payload});
  if (!SendWhole(socket.Get(), bytes, deadline)) return std::nullopt;
  std::optional<TInstanceFrame> reply = AwaitReply(socket.Get(), deadline);
  if (!reply || reply->kind != TFrameKind::kReply || reply->message != request.message)
    return std::nullopt;
  // The reply frame carries the handler's result in its lParam field.
  return TInstanceReply{static_cast<WPARAM>(reply->wParam), static_cast<LRESULT>(reply->lParam),
                        std::move(reply->payload)};
}

std::optional<LRESULT> SendToRunningInstance(std::string_view className, unsigned message,
                                             WPARAM wParam, LPARAM lParam,
                                             std::chrono::milliseconds timeout) {
  const std::optional<TInstanceReply> reply =
      SendRequestToRunningInstance(className, {message, wParam, lParam}, timeout);
  if (!reply) return std::nullopt;
  return reply->result;
}

}  // namespace win
