#include "instance_connection.h"

#include <sys/socket.h>

#include <cerrno>

#include "private_folder.h"

namespace win {
namespace {

// Larger than a version-1 frame at its cap; garbage is judged a piece at a
// time, and a longer frame comes in a few pieces.
constexpr std::size_t kReadPiece = 256;

}  // namespace

TInstanceConnection::TInstanceConnection(TSocketFd socket,
                                         std::chrono::milliseconds silentPeerTimeout,
                                         TRequestRules rules, TRequestSink sink, QObject* parent)
    : QObject(parent),
      socket_(std::move(socket)),
      readable_(socket_.Get(), QSocketNotifier::Read),
      writable_(socket_.Get(), QSocketNotifier::Write),
      rules_(std::move(rules)),
      sink_(std::move(sink)) {
  writable_.setEnabled(false);
  if (!PeerIsThisUser(socket_.Get())) {
    Drop();
    return;
  }
  silence_.setSingleShot(true);
  silence_.setInterval(silentPeerTimeout);
  connect(&silence_, &QTimer::timeout, this, &TInstanceConnection::Drop);
  connect(&readable_, &QSocketNotifier::activated, this, &TInstanceConnection::OnReadable);
  connect(&writable_, &QSocketNotifier::activated, this, &TInstanceConnection::WritePending);
  silence_.start();
}

void TInstanceConnection::Reply(std::uint32_t message, const TInstanceReply& reply,
                                std::uint16_t version) {
  if (!socket_) return;
  awaitingReply_ = false;
  unsent_ += EncodeFrame({TFrameKind::kReply, message, static_cast<std::uint64_t>(reply.wParam),
                          static_cast<std::int64_t>(reply.result), reply.payload, version});
  WritePending();
  if (!socket_) return;
  silence_.start();
  ReadFrames();
}

void TInstanceConnection::Close() { Drop(); }

void TInstanceConnection::OnReadable() {
  const bool open = ReadArrived();
  if (socket_) ReadFrames();
  // The frames that came before the end are still served; the reply is not.
  if (!open && socket_) Drop();
}

// False when the peer has closed its end or the connection broke.
bool TInstanceConnection::ReadArrived() {
  char piece[kReadPiece];
  for (;;) {
    const ssize_t got = recv(socket_.Get(), piece, sizeof piece, 0);
    if (got > 0) {
      buffer_.append(piece, static_cast<std::size_t>(got));
      return true;
    }
    if (got < 0 && errno == EINTR) continue;
    return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
  }
}

void TInstanceConnection::ReadFrames() {
  // One request at a time per peer, as SendMessage blocks its sender; more
  // than one frame ahead of the reply is a peer that does not wait.
  if (awaitingReply_) {
    if (buffer_.size() > kLongestFrame) Drop();
    return;
  }
  TInstanceFrame frame;
  std::size_t consumed = 0;
  switch (DecodeFrame(buffer_, frame, consumed)) {
    case TFrameRead::kIncomplete:
      return;
    case TFrameRead::kInvalid:
      Drop();
      return;
    case TFrameRead::kComplete:
      break;
  }
  buffer_.erase(0, consumed);
  if (!rules_.Allow(frame)) {
    Drop();
    return;
  }
  awaitingReply_ = true;
  silence_.stop();
  sink_(this, frame);
}

void TInstanceConnection::WritePending() {
  const long sent = SendSome(socket_.Get(), unsent_);
  if (sent < 0) {
    Drop();
    return;
  }
  unsent_.erase(0, static_cast<std::size_t>(sent));
  writable_.setEnabled(!unsent_.empty());
}

void TInstanceConnection::Drop() {
  silence_.stop();
  readable_.setEnabled(false);
  writable_.setEnabled(false);
  socket_.Reset();
  deleteLater();
}

}  // namespace win
