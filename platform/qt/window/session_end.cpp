#include "platform/api/session_end.h"

#include "session_ending.h"

#include <fcntl.h>
#include <signal.h>  // NOLINT(modernize-deprecated-headers): POSIX sigaction
#include <unistd.h>

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <iterator>

#include "platform/api/messages.h"
#include "platform/api/window.h"
#include "window_widget.h"

namespace win {
namespace {

// How often an end that waits for a modal box looks again; a box's end has
// no signal of its own.
constexpr int kRecheckMs = 50;
// Ctrl+C in the terminal that started the program ends it as kill does.
constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The write end of the self-pipe; the handler may touch nothing else.
volatile sig_atomic_t signalPipe = -1;
// The one watch there is at a time.
const TSessionEndWatchImpl* currentWatch = nullptr;

void OnTerminationSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(signalPipe, &byte, 1);
  errno = saved;
}

bool AtTopLevel() {
  return QApplication::activeModalWidget() == nullptr &&
         QApplication::activePopupWidget() == nullptr;
}

// The main window is known by its handle, which stays safe to ask after the
// window has gone.
bool QueryEndSessionOn(HWND window, bool interactionAllowed) {
  if (!interactionAllowed || !TWindowWidget::Live(window)) return true;
  if (!AtTopLevel()) return false;
  return SendMessage(window, WM_QUERYENDSESSION, 0, 0) != 0;
}

}  // namespace

struct TSessionEndWatchImpl : QObject {
  explicit TSessionEndWatchImpl(HWND window);
  ~TSessionEndWatchImpl() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void InstallHandlers();
  void EndWhenIdle();

  HWND mainWindow;
  bool ending = false;
  int pipe[2] = {-1, -1};
  struct sigaction previous[std::size(kSignals)] = {};
  QSocketNotifier* notifier = nullptr;
  QTimer recheck;
};

TSessionEndWatchImpl::TSessionEndWatchImpl(HWND window) : mainWindow(window) {
  currentWatch = this;
  recheck.setSingleShot(true);
  recheck.setInterval(kRecheckMs);
  QObject::connect(&recheck, &QTimer::timeout, this, [this] { EndWhenIdle(); });
  InstallHandlers();
  // The session manager's end of the session arrives as the application's
  // Quit event; Qt would close every window with it, asking again.
  qApp->installEventFilter(this);
  QObject::connect(
      qApp, &QGuiApplication::commitDataRequest, this,
      [this](QSessionManager& manager) {
        const bool agreed = QueryEndSessionOn(mainWindow, manager.allowsInteraction());
        manager.release();
        if (!agreed) manager.cancel();
      },
      Qt::DirectConnection);
}

void TSessionEndWatchImpl::InstallHandlers() {
  if (pipe2(pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  signalPipe = pipe[1];
  notifier = new QSocketNotifier(pipe[0], QSocketNotifier::Read, this);
  QObject::connect(notifier, &QSocketNotifier::activated, this, [this] {
    char bytes[16];
    while (read(pipe[0], bytes, sizeof bytes) > 0) {
    }
    EndWhenIdle();
  });
  struct sigaction action = {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], nullptr, &previous[i]);
    // A script's background job starts with SIGINT ignored: the terminal's
    // Ctrl+C is not meant for it.
    if (kSignals[i] == SIGINT && previous[i].sa_handler == SIG_IGN) continue;
    sigaction(kSignals[i], &action, nullptr);
  }
}

TSessionEndWatchImpl::~TSessionEndWatchImpl() {
  if (currentWatch == this) currentWatch = nullptr;
  if (pipe[0] < 0) return;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    sigaction(kSignals[i], &previous[i], nullptr);
  }
  signalPipe = -1;
  delete notifier;
  close(pipe[0]);
  close(pipe[1]);
}

bool TSessionEndWatchImpl::eventFilter(QObject* watched, QEvent* event) {
  if (watched != qApp || event->type() != QEvent::Quit) return false;
  EndWhenIdle();
  return true;
}

void TSessionEndWatchImpl::EndWhenIdle() {
  ending = true;
  if (!TWindowWidget::Live(mainWindow)) return;
  if (!AtTopLevel()) {
    recheck.start();
    return;
  }
  PostMessage(mainWindow, WM_ENDSESSION, 1, 0);
}

bool SessionEnding() { return currentWatch && currentWatch->ending; }

TSessionEndWatch::TSessionEndWatch(TWindow& mainWindow)
    : impl_(std::make_unique<TSessionEndWatchImpl>(mainWindow.GetHandle())) {}

TSessionEndWatch::~TSessionEndWatch() = default;

bool TSessionEndWatch::QueryEndSession(bool interactionAllowed) {
  return QueryEndSessionOn(impl_->mainWindow, interactionAllowed);
}

}  // namespace win
