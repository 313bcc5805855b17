#include <QDeadlineTimer>
#include <QLocalSocket>

#include "platform/instance_frame.h"
#include "platform/single_instance.h"
#include "private_folder.h"

namespace win {
namespace {

constexpr int kConnectWaitMs = 5000;

// Connects to the instance of `className` and makes sure it runs as this user.
bool ConnectToInstance(std::string_view className, QLocalSocket& socket) {
  const std::optional<std::string> path = InstanceSocketPath(className);
  if (!path) return false;
  socket.connectToServer(QString::fromStdString(*path));
  return socket.waitForConnected(kConnectWaitMs) &&
         PeerIsThisUser(static_cast<int>(socket.socketDescriptor()));
}

std::optional<TInstanceFrame> AwaitReply(QLocalSocket& socket, QDeadlineTimer deadline) {
  std::string buffer;
  for (;;) {
    const QByteArray arrived = socket.readAll();
    buffer.append(arrived.constData(), static_cast<std::size_t>(arrived.size()));
    TInstanceFrame reply;
    std::size_t consumed = 0;
    const TFrameRead read = DecodeFrame(buffer, reply, consumed);
    if (read == TFrameRead::kComplete) return reply;
    if (read == TFrameRead::kInvalid || deadline.hasExpired()) return std::nullopt;
    // False when the peer closes (it died) or the time runs out.
    if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) return std::nullopt;
  }
}

}  // namespace

bool FindRunningInstance(std::string_view className) {
  QLocalSocket socket;
  const bool found = ConnectToInstance(className, socket);
  socket.abort();
  return found;
}

std::optional<LRESULT> SendToRunningInstance(std::string_view className, unsigned message,
                                             WPARAM wParam, LPARAM lParam,
                                             std::chrono::milliseconds timeout) {
  const QDeadlineTimer deadline(timeout);
  QLocalSocket socket;
  if (!ConnectToInstance(className, socket)) return std::nullopt;
  const std::string request =
      EncodeFrame({TFrameKind::kRequest, message, static_cast<std::uint64_t>(wParam), lParam});
  socket.write(request.data(), static_cast<qint64>(request.size()));
  if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) return std::nullopt;
  const std::optional<TInstanceFrame> reply = AwaitReply(socket, deadline);
  socket.abort();
  if (!reply || reply->kind != TFrameKind::kReply || reply->message != message) return std::nullopt;
  return static_cast<LRESULT>(reply->lParam);
}

}  // namespace win
