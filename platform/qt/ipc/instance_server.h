// The receiving side of the instance socket: accepts peers, queues their
// requests and hands each to the program's handler at top level only, one
// at a time, replying when the handler has returned.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <deque>

#include "instance_connection.h"
#include "platform/single_instance.h"

namespace win {

class TInstanceServer : public QObject {
  Q_OBJECT

 public:
  explicit TInstanceServer(TInstanceCallbacks callbacks, QObject* parent = nullptr);

  bool Listen(const QString& socketPath);

 private:
  struct TPending {
    QPointer<TInstanceConnection> peer;
    TInstanceFrame request;
  };

  void Accept();
  void Enqueue(TInstanceConnection* peer, const TInstanceFrame& request);
  void HandleNext();
  bool AtTopLevel() const;

  TInstanceCallbacks callbacks_;
  QLocalServer server_;
  std::deque<TPending> pending_;
  QTimer recheck_;
  bool handling_ = false;
};

}  // namespace win
