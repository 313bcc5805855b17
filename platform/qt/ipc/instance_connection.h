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

#include "local_socket.h"
#include "platform/api/single_instance.h"
#include "platform/host/instance_frame.h"
#include "request_rules.h"

namespace win {

class TInstanceConnection : public QObject {
  Q_OBJECT

 public:
  using TRequestSink = std::function<void(TInstanceConnection*, const TInstanceFrame&)>;

  // Takes the accepted socket; deletes itself when the peer is gone. Only
  // requests the rules allow reach the sink; any other drops the peer.
  TInstanceConnection(TSocketFd socket, std::chrono::milliseconds silentPeerTimeout,
                      TRequestRules rules, TRequestSink sink, QObject* parent);

  // `version` 2 makes the reply a version-2 frame even without a payload.
  void Reply(std::uint32_t message, const TInstanceReply& reply, std::uint16_t version);
  // Closes the connection without a reply.
  void Close();

 private:
  void OnReadable();
  bool ReadArrived();
  bool DiscardArrived();
  void ReadFrames();
  void WritePending();
  void Drop();

  TSocketFd socket_;
  QSocketNotifier readable_;
  QSocketNotifier writable_;
  QTimer silence_;
  TRequestRules rules_;
  TRequestSink sink_;
  std::string buffer_;
  std::string unsent_;
  bool awaitingReply_ = false;
  // The peer sent more before the reply to its request.
  bool sentAhead_ = false;
};

}  // namespace win
