#include "instance_connection.h"

#include <sys/socket.h>

#include <cerrno>

#include "private_folder.h"

namespace win {
namespace {

// Larger than a version-1 frame at its cap; garbage is judged a piece at a
// time, and a longer frame comes in a few pieces.
constexpr std::size_t kReadPiece = 256;
// What was sent ahead of a reply is read only to be thrown away.
constexpr std::size_t kDrainPiece = 4096;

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

// A peer that sent more before this reply broke the one-request-at-a-time
// rule: it gets the reply to the request in hand, and then the end of the
// connection; what it sent ahead is never handled.
void TInstanceConnection::Reply(std::uint32_t message, const TInstanceReply& reply,
                                std::uint16_t version) {
  if (!socket_) return;
  awaitingReply_ = false;
  if (DiscardArrived()) sentAhead_ = true;
  unsent_ += EncodeFrame({TFrameKind::kReply, message, static_cast<std::uint64_t>(reply.wParam),
                          static_cast<std::int64_t>(reply.result), reply.payload, version});
  WritePending();
  if (!socket_) return;
  // Also bounds how long a peer that sent ahead may take to read the reply.
  silence_.start();
  if (!sentAhead_) ReadFrames();
}

void TInstanceConnection::Close() { Drop(); }

void TInstanceConnection::OnReadable() {
  const bool open = ReadArrived();
  if (socket_) ReadFrames();
  // A request that came before the end is still handled; its reply is not.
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

// Whatever the peer has sent so far, dropped unread; true when there was any.
bool TInstanceConnection::DiscardArrived() {
  bool any = !buffer_.empty();
  buffer_.clear();
  char piece[kDrainPiece];
  for (;;) {
    const ssize_t got = recv(socket_.Get(), piece, sizeof piece, 0);
    if (got > 0) {
      any = true;
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    return any;
  }
}

void TInstanceConnection::ReadFrames() {
  // One request at a time per peer, as SendMessage blocks its sender: a byte
  // that comes before the reply marks a peer that does not wait, and is
  // dropped, so that such a peer costs no memory.
  if (awaitingReply_ || sentAhead_) {
    if (!buffer_.empty()) sentAhead_ = true;
    buffer_.clear();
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
  // Read to the end first, so that the peer sees the end of the stream
  // after the reply rather than a reset.
  if (unsent_.empty() && sentAhead_ && !awaitingReply_) {
    DiscardArrived();
    Drop();
  }
}

void TInstanceConnection::Drop() {
  silence_.stop();
  readable_.setEnabled(false);
  writable_.setEnabled(false);
  socket_.Reset();
  deleteLater();
}

}  // namespace win
