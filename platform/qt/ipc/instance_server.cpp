/*
 * Accepts peers on the instance socket and runs their requests through the program's handler in
 * order of arrival. Accept gives each peer a connection whose sink is Enqueue; Enqueue stores the
 * request and posts HandleNext, which takes one from the queue, calls the handler and replies. The
 * queue and the handling_ flag are shared by these steps, which run from the event loop.
 */
#include "instance_server.h"

#include <unistd.h>

#include <QApplication>

namespace win {
namespace {

// How often a deferred message looks again whether the program is back at
// top level; the program's own predicate has no signal to wait on.
constexpr std::chrono::milliseconds kRecheckInterval{50};

}  // namespace

TInstanceServer::TInstanceServer(TInstanceCallbacks callbacks, QObject* parent)
    : QObject(parent), callbacks_(std::move(callbacks)) {
  recheck_.setSingleShot(true);
  recheck_.setInterval(kRecheckInterval);
  connect(&recheck_, &QTimer::timeout, this, &TInstanceServer::HandleNext);
}

TInstanceServer::~TInstanceServer() {
  if (!listener_) return;
  // The notifier goes before the descriptor it watches is closed.
  incoming_.reset();
  listener_.Reset();
  unlink(socketPath_.c_str());
}

bool TInstanceServer::Listen(const std::string& socketPath) {
  listener_ = ListenLocal(socketPath);
  if (!listener_) return false;
  socketPath_ = socketPath;
  incoming_ = std::make_unique<QSocketNotifier>(listener_.Get(), QSocketNotifier::Read);
  connect(incoming_.get(), &QSocketNotifier::activated, this, &TInstanceServer::Accept);
  return true;
}

void TInstanceServer::Accept() {
  // Empties the whole accept queue, as one signal may stand for several waiting peers.
  while (TSocketFd socket = AcceptLocal(listener_.Get())) {
    // Owned by the server as its parent, though a connection deletes itself earlier when its peer
    // goes.
    new TInstanceConnection(
        std::move(socket), callbacks_.silentPeerTimeout, callbacks_.messages,
        [this](TInstanceConnection* peer, const TInstanceFrame& request) {
          Enqueue(peer, request);
        },
        this);
  }
}

void TInstanceServer::Enqueue(TInstanceConnection* peer, const TInstanceFrame& request) {
  pending_.push_back({peer, request});
  if (callbacks_.bringToFront) callbacks_.bringToFront();
  // Queued, so the handler never runs inside the socket's signal.
  QMetaObject::invokeMethod(this, &TInstanceServer::HandleNext, Qt::QueuedConnection);
}

void TInstanceServer::HandleNext() {
  // A handler that runs its own event loop can bring a posted call back in here. With A running
  // and B queued, that call returns at once, and the call posted after A's reply handles B.
  if (handling_ || pending_.empty()) return;
  if (!AtTopLevel()) {
    recheck_.start();
    return;
  }
  // Taken off the queue before the handler runs, since requests may be added meanwhile.
  TPending next = pending_.front();
  pending_.pop_front();
  LRESULT result = 0;
  {
    // Reset even if the handler throws, or no message would be handled again.
    struct TBusy {
      bool& flag;
      ~TBusy() { flag = false; }
    } busy{handling_};
    handling_ = true;
    if (callbacks_.handle)
      result = callbacks_.handle(next.request.message, static_cast<WPARAM>(next.request.wParam),
                                 static_cast<LPARAM>(next.request.lParam));
  }
  // The QPointer is null if the peer went while its request waited or ran; the request is handled
  // all the same.
  if (next.peer) next.peer->Reply(next.request.message, result);
  if (!pending_.empty())
    QMetaObject::invokeMethod(this, &TInstanceServer::HandleNext, Qt::QueuedConnection);
}

bool TInstanceServer::AtTopLevel() const {
  if (callbacks_.canHandleNow && !callbacks_.canHandleNow()) return false;
  // Without a QApplication there are no widgets, so no modal box or popup to ask about.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return true;
  return QApplication::activeModalWidget() == nullptr &&
         QApplication::activePopupWidget() == nullptr;
}

}  // namespace win
