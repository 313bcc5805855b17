// The receiving side of the instance socket: accepts peers, queues their
// requests and hands each to the program's handler at top level only, one
// at a time, replying when the handler has returned. Once the program has
// begun to end, waiting and new requests are closed unanswered.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <deque>
#include <memory>
#include <string>

#include "instance_connection.h"
#include "local_socket.h"
#include "platform/api/single_instance.h"

namespace win {

class TInstanceServer : public QObject {
  Q_OBJECT

 public:
  explicit TInstanceServer(TInstanceCallbacks callbacks, QObject* parent = nullptr);
  // Closes the socket and removes its file.
  ~TInstanceServer() override;

  // Listens at `socketPath`, where no file may be.
  bool Listen(const std::string& socketPath);

 private:
  struct TPending {
    QPointer<TInstanceConnection> peer;
    TInstanceFrame request;
  };

  void Accept();
  void Enqueue(TInstanceConnection* peer, const TInstanceFrame& request);
  void HandleNext();
  void CloseWaiting();
  TInstanceReply Handle(const TInstanceFrame& frame) const;
  std::uint16_t ReplyVersion(unsigned message) const;
  bool AtTopLevel() const;

  TInstanceCallbacks callbacks_;
  std::string socketPath_;
  TSocketFd listener_;
  std::unique_ptr<QSocketNotifier> incoming_;
  std::deque<TPending> pending_;
  QTimer recheck_;
  bool handling_ = false;
};

}  // namespace win
