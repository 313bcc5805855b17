// Handing the clipboard's text to the keeper when this process ends while it
// owns the clipboard (the program at exit, `dazezed-sheet send`). One keeper
// per display and user: the keeper that runs holds a lock, and a new one is
// started only once the lock is free, which it is as soon as the last keeper
// has lost the clipboard (to us, among others) and ended. We wait until the
// new keeper says it has taken the clipboard from us.
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include "clipboard_watch.h"
#include "keeper_lock.h"
#include "keeper_start.h"
#include "platform/api/desktop_clipboard.h"
#include "platform/qt/xcb_calls.h"

namespace win {
namespace {

constexpr char kKeeperProgram[] = "dazezed-clipboard-keeper";
// The last keeper ends within milliseconds of losing the clipboard; the new
// one needs to start, connect to the display and take the clipboard.
constexpr int kLockWaitMs = 2000;
constexpr int kLockTryEveryMs = 5;
constexpr int kHandOverTimeoutMs = 5000;

std::string& KeeperPathSetting() {
  static std::string path;
  return path;
}

QString KeeperPath() {
  if (!KeeperPathSetting().empty()) return QString::fromStdString(KeeperPathSetting());
  QString beside = QCoreApplication::applicationDirPath() + '/' + kKeeperProgram;
  if (QFileInfo(beside).isExecutable()) return beside;
  return QStandardPaths::findExecutable(kKeeperProgram);
}

// Only X11 loses the text with its owner; the offscreen clipboard never
// leaves the process.
bool OwnsTextThatWouldVanish() {
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard->mimeData();
  return clipboard->ownsClipboard() && data && data->hasText();
}

// The window through which we own CLIPBOARD, as the display knows it.
unsigned long OwnerWindow() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return XCB_WINDOW_NONE;
  const xcb_atom_t clipboard = InternAtom(connection, "CLIPBOARD");
  return clipboard == XCB_ATOM_NONE ? xcb_window_t{XCB_WINDOW_NONE}
                                    : SelectionOwner(connection, clipboard);
}

// Waits, serving the display meanwhile, until the lock is ours; gives up
// when someone takes the clipboard from us (then there is nothing to keep)
// or the last keeper does not end in time.
TKeeperLock AwaitLock(const std::string& path, QClipboard* clipboard) {
  TKeeperLock lock = TKeeperLock::TryTake(path);
  QElapsedTimer waited;
  waited.start();
  QEventLoop loop;
  QTimer again;
  QObject::connect(&again, &QTimer::timeout, &loop, [&] {
    lock = TKeeperLock::TryTake(path);
    if (lock.Held() || !clipboard->ownsClipboard() || waited.elapsed() > kLockWaitMs) loop.quit();
  });
  if (!lock.Held()) {
    again.start(kLockTryEveryMs);
    loop.exec();
  }
  return lock;
}

// The keeper's answer: one byte once it has taken the clipboard, the end of
// the connection when it found a newer owner or could not reach the display.
bool AwaitKeeper(int connection) {
  QEventLoop loop;
  QSocketNotifier answered(connection, QSocketNotifier::Read);
  QObject::connect(&answered, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
  QTimer::singleShot(kHandOverTimeoutMs, &loop, &QEventLoop::quit);
  loop.exec();
  char answer = 0;
  const bool taken = recv(connection, &answer, 1, MSG_DONTWAIT) == 1;
  close(connection);
  return taken;
}

bool HandOver(const QString& keeper, QClipboard* clipboard) {
  const std::optional<std::string> lockPath = KeeperLockPath();
  if (!lockPath) return false;
  TKeeperLock lock = AwaitLock(*lockPath, clipboard);
  if (!lock.Held() || !clipboard->ownsClipboard()) return false;
  const QByteArray text = clipboard->mimeData()->text().toUtf8();
  // The keeper holds the lock from here on, we no longer.
  const int connection = StartKeeper(keeper.toStdString(), std::move(lock),
                                     std::string_view(text.data(), text.size()), OwnerWindow());
  if (connection < 0 || !AwaitKeeper(connection)) return false;
  // Hears of the loss while our own viewers are muted: the keeper's taking
  // is no change of the clipboard's text.
  QGuiApplication::sync();
  return true;
}

}  // namespace

void SetClipboardKeeperPath(std::string path) { KeeperPathSetting() = std::move(path); }

bool KeepClipboardText() {
  if (!OwnsTextThatWouldVanish()) return false;
  const QString keeper = KeeperPath();
  if (keeper.isEmpty()) return false;
  TClipboardWatch& watch = TClipboardWatch::Instance();
  watch.SetMuted(true);
  const bool taken = HandOver(keeper, QGuiApplication::clipboard());
  watch.SetMuted(false);
  return taken;
}

}  // namespace win
