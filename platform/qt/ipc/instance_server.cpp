#include "instance_server.h"

#include <unistd.h>

#include <QApplication>
#include <algorithm>

#include "platform/qt/window/session_ending.h"

namespace win {
namespace {

// How often a deferred message looks again whether the program is back at
// top level; the program's own predicate has no signal to wait on.
constexpr std::chrono::milliseconds kRecheckInterval{50};

// A sender changes the clipboard and then writes its request; the display's
// news of the change and the request come by different roads, so the
// request can arrive first. Catching up with the display before handling
// makes the handler see the clipboard the sender left.
void CatchUpWithDisplay() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) QGuiApplication::sync();
}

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
  while (TSocketFd socket = AcceptLocal(listener_.Get())) {
    new TInstanceConnection(
        std::move(socket), callbacks_.silentPeerTimeout,
        TRequestRules{callbacks_.messages, callbacks_.pathMessages},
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
  if (SessionEnding()) {
    CloseWaiting();
    return;
  }
  if (handling_ || pending_.empty()) return;
  if (!AtTopLevel()) {
    recheck_.start();
    return;
  }
  TPending next = pending_.front();
  pending_.pop_front();
  TInstanceReply reply;
  {
    // Reset even if the handler throws, or no message would be handled again.
    struct TBusy {
      bool& flag;
      ~TBusy() { flag = false; }
    } busy{handling_};
    handling_ = true;
    CatchUpWithDisplay();
    reply = Handle(next.request);
  }
  if (next.peer) next.peer->Reply(next.request.message, reply, ReplyVersion(next.request.message));
  if (!pending_.empty())
    QMetaObject::invokeMethod(this, &TInstanceServer::HandleNext, Qt::QueuedConnection);
}

// A request the ending program will not carry out is not answered either:
// its sender sees the connection close, as when the program dies.
void TInstanceServer::CloseWaiting() {
  recheck_.stop();
  for (const TPending& waiting : pending_) {
    if (waiting.peer) waiting.peer->Close();
  }
  pending_.clear();
}

TInstanceReply TInstanceServer::Handle(const TInstanceFrame& frame) const {
  const TInstanceRequest request{frame.message, static_cast<WPARAM>(frame.wParam),
                                 static_cast<LPARAM>(frame.lParam), frame.payload};
  return callbacks_.handleRequest ? callbacks_.handleRequest(request) : TInstanceReply{};
}

std::uint16_t TInstanceServer::ReplyVersion(unsigned message) const {
  const std::vector<unsigned>& chosen = callbacks_.payloadReplyMessages;
  return std::find(chosen.begin(), chosen.end(), message) != chosen.end() ? kPayloadFrameVersion
                                                                          : kFrameVersion;
}

bool TInstanceServer::AtTopLevel() const {
  if (callbacks_.canHandleNow && !callbacks_.canHandleNow()) return false;
  // Without a QApplication there are no widgets, so no modal box or popup to ask about.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return true;
  return QApplication::activeModalWidget() == nullptr &&
         QApplication::activePopupWidget() == nullptr;
}

}  // namespace win
