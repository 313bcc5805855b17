#include "instance_connection.h"

#include <algorithm>

#include "private_folder.h"

namespace win {

TInstanceConnection::TInstanceConnection(QLocalSocket* socket,
                                         std::chrono::milliseconds silentPeerTimeout,
                                         std::vector<unsigned> messages, TRequestSink sink,
                                         QObject* parent)
    : QObject(parent), socket_(socket), messages_(std::move(messages)), sink_(std::move(sink)) {
  socket_->setParent(this);
  connect(socket_, &QLocalSocket::disconnected, this, &QObject::deleteLater);
  if (!PeerIsThisUser(static_cast<int>(socket_->socketDescriptor()))) {
    Drop();
    return;
  }
  silence_.setSingleShot(true);
  silence_.setInterval(silentPeerTimeout);
  connect(&silence_, &QTimer::timeout, this, &TInstanceConnection::Drop);
  connect(socket_, &QLocalSocket::readyRead, this, &TInstanceConnection::ReadFrames);
  silence_.start();
  ReadFrames();
  // A peer that wrote and closed before we got here sends no disconnected().
  if (socket_->state() == QLocalSocket::UnconnectedState) deleteLater();
}

void TInstanceConnection::Reply(std::uint32_t message, std::int64_t result) {
  awaitingReply_ = false;
  const std::string bytes = EncodeFrame({TFrameKind::kReply, message, 0, result});
  socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
  socket_->flush();
  silence_.start();
  ReadFrames();
}

void TInstanceConnection::ReadFrames() {
  const QByteArray arrived = socket_->readAll();
  buffer_.append(arrived.constData(), static_cast<std::size_t>(arrived.size()));
  // One request at a time per peer, as SendMessage blocks its sender; more
  // than one frame ahead of the reply is a peer that does not wait.
  if (awaitingReply_) {
    if (buffer_.size() > kFrameLengthSize + kFrameBodyCap) Drop();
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
  if (frame.kind != TFrameKind::kRequest ||
      std::find(messages_.begin(), messages_.end(), frame.message) == messages_.end()) {
    Drop();
    return;
  }
  awaitingReply_ = true;
  silence_.stop();
  sink_(this, frame);
}

void TInstanceConnection::Drop() {
  silence_.stop();
  socket_->abort();
  deleteLater();
}

}  // namespace win
