// One peer on the instance socket: checks that it is this user, collects
// its bytes into frames, drops it on garbage or silence, and writes the reply
// to each request once the server has handled it.
#pragma once

#include <QLocalSocket>
#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/instance_frame.h"

namespace win {

class TInstanceConnection : public QObject {
  Q_OBJECT

 public:
  using TRequestSink = std::function<void(TInstanceConnection*, const TInstanceFrame&)>;

  // Takes ownership of `socket`; deletes itself when the peer is gone. Only
  // requests for one of `messages` reach the sink; any other drops the peer.
  TInstanceConnection(QLocalSocket* socket, std::chrono::milliseconds silentPeerTimeout,
                      std::vector<unsigned> messages, TRequestSink sink, QObject* parent);

  void Reply(std::uint32_t message, std::int64_t result);

 private:
  void ReadFrames();
  void Drop();

  QLocalSocket* socket_;
  QTimer silence_;
  std::vector<unsigned> messages_;
  TRequestSink sink_;
  std::string buffer_;
  bool awaitingReply_ = false;
};

}  // namespace win
