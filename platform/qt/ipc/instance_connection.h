// One peer on the instance socket: checks that it is this user, collects
// its bytes into frames, drops it on garbage or silence, and writes the reply
// to each request once the server has handled it.
#pragma once

#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "local_socket.h"
#include "platform/instance_frame.h"

namespace win {

class TInstanceConnection : public QObject {
  Q_OBJECT

 public:
  using TRequestSink = std::function<void(TInstanceConnection*, const TInstanceFrame&)>;

  // Takes the accepted socket; deletes itself when the peer is gone. Only
  // requests for one of `messages` reach the sink; any other drops the peer.
  TInstanceConnection(TSocketFd socket, std::chrono::milliseconds silentPeerTimeout,
                      std::vector<unsigned> messages, TRequestSink sink, QObject* parent);

  void Reply(std::uint32_t message, std::int64_t result);

 private:
  void OnReadable();
  bool ReadArrived();
  void ReadFrames();
  void WritePending();
  void Drop();

  TSocketFd socket_;
  QSocketNotifier readable_;
  QSocketNotifier writable_;
  QTimer silence_;
  std::vector<unsigned> messages_;
  TRequestSink sink_;
  std::string buffer_;
  std::string unsent_;
  bool awaitingReply_ = false;
};

}  // namespace win
